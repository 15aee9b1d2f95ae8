/*
 * Turns pointer events into taps and shows their state through tint and scale. `held` is set on
 * press, follows whether a drag is still inside, and decides on release whether Tap runs. Restyle
 * reads it, and `releaseTime` for the spring back.
 */
#include "platform/ui/control.h"

#include <cmath>

#include "platform/audio/audio.h"
#include "platform/ui/rect.h"
#include "platform/ui/screen.h"
#include "platform/world/runtime.h"

namespace windup {
namespace {

constexpr Color kHeldTint{0.88f, 0.86f, 0.84f, 1};
constexpr Color kHoverTint{0.97f, 0.96f, 0.95f, 1};
constexpr Color kUnusableTint{0.68f, 0.66f, 0.68f, 1};
constexpr float kSpringSeconds = 0.25f;

}  // namespace

void Control::Tap() {
  if (!IsUsable()) return;
  Audio::Play(clickSound);
  OnTap();
}

void Control::OnPointerDown(const Pointer&) { held = true; }

void Control::OnPointerDrag(const Pointer& pointer) { held = PlacementOf(*object).Contains(pointer.position); }

void Control::OnPointerUp(const Pointer& pointer) {
  // Clears `held` even when cancelled, so the control does not stay pressed.
  if (!std::exchange(held, false) || pointer.cancelled) return;
  releaseTime = Time::Real();
  Tap();
}

void Control::Restyle(Look& look) const {
  const float sprung = (Time::Real() - releaseTime) / kSpringSeconds;
  if (!interactable) {
    look.tint *= kUnusableTint;
  } else if (held) {
    if (pressedScale != 1) look.tint *= kHeldTint;
    look.scale *= pressedScale;
  } else if (sprung < 1) {
    // A fading swing past full size: with `pressedScale` 0.9 it gives 0.9 at release, 1 after a
    // third of the time and about 1.03 after two thirds.
    look.scale *= 1 + (pressedScale - 1) * (1 - sprung) * std::cos(sprung * 1.5f * glm::pi<float>());
  } else if (Current<Screen>().pointers.Hovered() == object) {
    look.tint *= kHoverTint;
  }
}

}  // namespace windup
