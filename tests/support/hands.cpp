/*
 * Finds controls by name and turns taps, drags and typing into input events. Gestures on a named
 * control go through Reach, which records a test failure if the control can't be used. The events
 * are then pushed into the runtime's Input, and `step` runs a frame for the client to handle them.
 * `fingers` keeps the last point of each finger between calls, so a press has to come before the
 * moves and the lift that continue it.
 */
#include "support/hands.h"

#include <gtest/gtest.h>

#include "platform/ui/reach.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"
#include "platform/world/world.h"

namespace windup::test {
namespace {

constexpr int kDragFrames = 6;

}  // namespace

Object* Hands::Find(std::string_view path) const {
  const Runtime::Scope scope(runtime);
  const std::vector<Object*> matches = ShownObjects(path);
  return matches.empty() ? nullptr : matches.front();
}

// Records no failure, so a test can ask this frame after frame while it waits for a control.
bool Hands::CanPress(std::string_view control) const {
  const Runtime::Scope scope(runtime);
  return std::ranges::any_of(ShownObjects(control), [](Object* object) { return IsPressable(*object); });
}

std::string Hands::Read(std::string_view path) const {
  Object* object = Find(path);
  // ADD_FAILURE doesn't leave the function, so the null case still has to be handled below.
  if (!object) ADD_FAILURE() << "nothing named '" << path << "' is shown";
  return object ? ShownText(*object) : "";
}

bool Hands::Sees(std::string_view words) const {
  return std::ranges::any_of(runtime.GetWorld().Roots(),
                             [&](Object* root) { return ShownText(*root).find(words) != std::string::npos; });
}

Object* Hands::Reach(std::string_view control) const {
  const Runtime::Scope scope(runtime);
  // The namespace is needed here, as the plain name would find this method itself.
  const Reached reached = windup::Reach(control);
  if (!reached.control) ADD_FAILURE() << "the control '" << control << "' " << reached.trouble;
  return reached.control;
}

void Hands::Play(const Gesture& gesture) {
  for (const std::vector<InputEvent>& frame : gesture) {
    // All events of one inner list arrive before the same step, so they share a frame.
    for (const InputEvent& event : frame) runtime.Get<Input>().Push(event);
    step();
  }
}

void Hands::Tap(std::string_view control) {
  Press(control);
  Lift();
}

void Hands::Drag(std::string_view control, Vec2 offset) {
  Press(control);
  // An offset of 120 units goes as six moves of 20, each in its own frame.
  for (int i = 0; i < kDragFrames; ++i) MoveBy(offset / float{kDragFrames});
  Lift();
}

void Hands::Type(std::string_view field, std::string_view text) {
  const Object* object = Reach(field);
  if (!object) return;
  ASSERT_TRUE(object->Get<InputField>()) << "'" << field << "' is no field";
  // The gesture is built with this runtime as the current one, and that scope ends before Play
  // runs its first frame.
  Play([&] {
    const Runtime::Scope scope(runtime);
    return TypeInto(*object, text);
  }());
}

void Hands::Choose(std::string_view dropdown, std::string_view option) {
  Tap(dropdown);
  // The options are looked for below an object named after the last part of the path: "Shop/Size"
  // gives "Size options". Without a slash, rfind returns npos, and npos + 1 wraps to 0, which
  // keeps the whole name.
  Tap(fmt::format("{} options/{}", dropdown.substr(dropdown.rfind('/') + 1), option));
}

void Hands::Slide(std::string_view slider, float fraction) {
  const Object* object = Reach(slider);
  if (!object) return;
  const Runtime::Scope scope(runtime);
  // The knob's parent serves as the track; 0.5 is halfway up it.
  PressAt(PlacementOf(*object->Get<Slider>()->knob->object->Parent()).Bounds().At({fraction, 0.5f}));
  Lift();
}

void Hands::Press(std::string_view control, int finger) {
  const Runtime::Scope scope(runtime);
  if (const Object* object = Reach(control)) PressAt(CentreOf(*object), finger);
}

void Hands::PressAt(Vec2 point, int finger) {
  fingers[finger] = point;
  SendFinger(finger, PointerEvent::Phase::Down);
}

void Hands::MoveBy(Vec2 offset, int finger) {
  fingers[finger] += offset;
  SendFinger(finger, PointerEvent::Phase::Move);
}

void Hands::Lift(int finger) { SendFinger(finger, PointerEvent::Phase::Up); }

void Hands::SendFinger(int finger, PointerEvent::Phase phase) {
  // The event carries a share of the screen: (640, 360) on a screen of 1280 x 720 becomes (0.5,
  // 0.5).
  Send(PointerEvent{finger, phase, fingers[finger] / runtime.Get<Screen>().Size()});
}

void Hands::Hit(Key key) {
  Send(KeyEvent{key, true});
  Send(KeyEvent{key, false});
}

void Hands::Send(InputEvent event) {
  runtime.Get<Input>().Push(std::move(event));
  step();
}

}  // namespace windup::test
