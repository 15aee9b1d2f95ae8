#pragma once

#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/effect.h"

namespace windup {

// A streak along the way that its object has just come; `AddEffect` makes these.
class Trail : public Drawable {
 public:
  Trail(const TrailStyle& style, Color tint) : style(style), tint(tint) {}

  void OnEnable() override;
  void Submit(RenderQueue& queue) override;

 private:
  struct Mark {
    Vec3 position;
    float time;
  };

  void Record();

  TrailStyle style;
  Color tint;
  std::vector<Mark> marks;  // oldest first
};

}  // namespace windup
