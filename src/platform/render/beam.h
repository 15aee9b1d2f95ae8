#pragma once

#include <optional>

#include "platform/render/line_renderer.h"

namespace windup {

// A twisting ray that leaves its object forward and curves to an end point. Give it an object of its own, hidden at
// first, and a colour with `materials = PlainMaterials(color)`. It redraws itself.
class Beam : public LineRenderer {
 public:
  Beam() { width = 0.3f; }

  // Shows the object, and calls off a waiting `SwitchOff`.
  void SwitchOn();
  // Fades out, and hides the object after `offDelay`.
  void SwitchOff();
  void SetEnd(Vec3 point) { end = point; }
  // None from when it is shown until it is given one.
  std::optional<Vec3> End() const { return end; }

  void OnDisable() override;
  void Submit(RenderQueue& queue) override;

  float offDelay = 0.15f;  // seconds

 private:
  Routine HideAfterDelay();
  float Strength() const;

  std::optional<Vec3> end;
  RoutineHandle hiding;
  bool fading = false;  // switched off, and not yet hidden
  float offTime = 0;
};

}  // namespace windup
