#pragma once

#include "platform/render/camera.h"
#include "platform/ui/widget.h"

namespace windup {

// Shows a camera's `subject` in its object's rectangle, with no background, between the screen's other widgets.
class ModelView : public Widget {
 public:
  explicit ModelView(Ref<Camera> camera = nullptr) : camera(camera) {}

  void Paint(Painter& painter) override;

  Ref<Camera> camera;
};

}  // namespace windup
