#pragma once

#include <functional>

#include "platform/ui/pointer_target.h"
#include "rails/survey_camera.h"

namespace windup::rails {

// A dot of the screen that stays over an object of the world, also one inside a tunnel, and hears how it is dragged.
class Knob : public PointerTarget {
 public:
  void OnLateUpdate() override;
  void OnPointerDrag(const Pointer& pointer) override { onDrag(pointer); }

  Ref<SurveyCamera> camera;
  Ref<Object> target;
  std::function<void(const Pointer&)> onDrag;
};

}  // namespace windup::rails
