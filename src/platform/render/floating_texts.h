#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/render/drawable.h"

namespace windup {

// Short texts, such as damage numbers, that pop up at a point of the world, rise and fade.
class FloatingTexts : public Drawable {
 public:
  struct Style {
    Color color = Rgb(0xffd84a);
    float size = 0.05f;     // share of the screen's height
    float lifetime = 0.9f;  // seconds
    float rise = 1.6f;      // units in that time
  };

  struct Entry {
    std::string text;
    Vec3 position;
    Style style;
    float birth;
  };

  // An unknown style is logged and shows nothing.
  void Show(std::string text, Vec3 position, std::string_view style = "default");
  // The latest ones, oldest first; some may have faded.
  const std::deque<Entry>& Recent() const { return entries; }

  void Submit(RenderQueue& queue) override;

  std::map<std::string, Style, std::less<>> styles{{"default", Style{}}};

 private:
  std::deque<Entry> entries;
};

}  // namespace windup
