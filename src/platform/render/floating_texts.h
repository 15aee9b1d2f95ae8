#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/render/drawable.h"
#include "platform/ui/text.h"
#include "platform/world/layer.h"

namespace windup {

class Camera;

// Short texts, such as damage numbers, that pop up at a point of the world, rise and fade.
class FloatingTexts : public Drawable {
 public:
  struct Style {
    Color color = Rgb(0xffd84a);
    float size = 40;        // canvas units
    float lifetime = 0.9f;  // seconds
    float rise = 1.6f;      // units in that time
  };

  struct Entry {
    std::string text;
    Vec3 position;
    Style style;
    float birth;
    Ref<Text> label;
  };

  // An unknown style is logged and shows nothing.
  void Show(std::string text, Vec3 position, std::string_view style = "default");
  // The latest ones, oldest first; some may have faded.
  const std::deque<Entry>& Recent() const { return entries; }

  void Submit(RenderQueue& queue) override;

  std::map<std::string, Style, std::less<>> styles{{"default", Style{}}};
  LayerMask occluders = 0;  // a text behind these, as the camera sees it, does not show

 private:
  Text& AddLabel(const std::string& text, const Style& style);
  bool IsHidden(Vec3 position, const Camera& camera) const;
  void Place(const Entry& entry, const RenderQueue& queue) const;

  std::deque<Entry> entries;
  Ref<Object> canvas;
};

}  // namespace windup
