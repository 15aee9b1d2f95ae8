/*
 * Keeps the knob over its target each frame, or off the screen where the camera gives no point.
 */
#include "rails/knob.h"

#include "platform/ui/rect.h"

namespace windup::rails {

void Knob::OnLateUpdate() {
  constexpr Vec2 kOffScreen{-100};
  object->Get<Rect>()->SetScreenPosition(camera->OnScreen(target->Position()).value_or(kOffScreen));
}

}  // namespace windup::rails
