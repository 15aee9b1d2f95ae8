/*
 * Turns the events pushed since the last frame into this frame's keys, mouse movement and wheel
 * steps. `ReadInput` replays them in order, and only `held` builds on the frame before.
 */
#include "platform/input/input.h"

#include <utility>

namespace windup {

void Input::ReadInput() {
  events = std::exchange(waiting, {});
  pressed.reset();
  released.reset();
  mouseDelta = Vec2(0);
  wheelSteps = 0;

  for (const InputEvent& event : events) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) Apply(*key);
    if (const auto* move = std::get_if<MouseMoveEvent>(&event)) mouseDelta += move->delta;
    if (const auto* wheel = std::get_if<WheelEvent>(&event)) wheelSteps += wheel->steps;
    if (std::holds_alternative<FocusLostEvent>(event)) released |= std::exchange(held, {});
  }
}

void Input::Apply(const KeyEvent& event) {
  const std::size_t index = Index(event.key);
  // Drops repeats, which change nothing. Typing blocks presses but not releases, so a key held
  // since before can still come up.
  if (event.key == Key::None || held[index] == event.down || (event.down && typing)) return;
  held[index] = event.down;
  (event.down ? pressed : released).set(index);
}

Vec2 Input::MoveAxes() const {
  const auto either = [this](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.f : 0.f; };
  // Opposite keys cancel out: D with Left gives 1 - 1 = 0.
  return {either(Key::D, Key::Right) - either(Key::A, Key::Left), either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

}  // namespace windup
