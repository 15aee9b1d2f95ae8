#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/input/input.h"
#include "platform/ui/reach.h"
#include "platform/world/engine.h"

namespace windup::test {

// A player's hands on one client: they work its controls through real input events, and fail the test when a control
// is missing, hidden, covered or not interactable. A control is named by its object, "Login", or by a path of names
// with any objects between them, "Shop/Close"; of several, the one that a player could press is taken.
class Hands {
 public:
  // `step` runs one frame of that client, and of whatever else the test has.
  Hands(Runtime& runtime, std::function<void()> step) : runtime(runtime), step(std::move(step)) {}

  // Scrolls to it first, if it is in a list.
  void Tap(std::string_view control);
  // Presses its centre, moves by an offset in canvas units over a few frames, and lifts.
  void Drag(std::string_view control, Vec2 offset);
  // Taps a field and types over what it held.
  void Type(std::string_view field, std::string_view text);
  void Choose(std::string_view dropdown, std::string_view option);
  // Taps a slider at a fraction of its track.
  void Slide(std::string_view slider, float fraction);

  // Fingers that stay down. Each call runs one frame.
  void Press(std::string_view control, int finger = 0);
  void PressAt(Vec2 point, int finger = 0);
  void MoveBy(Vec2 offset, int finger = 0);
  void Lift(int finger = 0);

  void Hit(Key key);
  // Pushes any event and runs one frame.
  void Send(InputEvent event);

  // A shown object; null if there is none.
  Object* Find(std::string_view path) const;
  bool CanPress(std::string_view control) const;
  // The shown texts on and below an object, joined by blanks.
  std::string Read(std::string_view path) const;
  // Whether some shown text holds these words.
  bool Sees(std::string_view words) const;

 private:
  Object* Reach(std::string_view control) const;
  void Play(const Gesture& gesture);
  void SendFinger(int finger, PointerEvent::Phase phase);

  Runtime& runtime;
  std::function<void()> step;
  std::map<int, Vec2> fingers;
};

}  // namespace windup::test
