#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/world/object.h"

namespace windup {

// The controls of the current runtime's screen as a player finds them. A control is named by its object, "Login", or
// by a path of names with any objects between them, "Shop/Close"; of several, the one that a player could press is
// taken.

// The shown objects at the end of a path, in the order of the hierarchy.
std::vector<Object*> ShownObjects(std::string_view path);
// Usable, and not covered by anything else on the screen.
bool IsPressable(const Object& object);
// The shown texts on and below an object, joined by blanks.
std::string ShownText(Object& tree);
Vec2 CentreOf(const Object& object);

// A control that a player could press now, scrolled into view first if it is in a list; or why there is none.
struct Reached {
  Object* control = nullptr;
  std::string trouble;  // "is missing or hidden", "is covered by 'Panel'", ...
};
Reached Reach(std::string_view control);

// The input of a gesture, frame by frame: each list is pushed before one frame.
using Gesture = std::vector<std::vector<InputEvent>>;
// A tap at a point of the canvas, with the mouse or a finger.
Gesture TapAt(Vec2 point, int finger = 0);
// Taps a field, an object with an `InputField`, and types over what it held.
Gesture TypeInto(const Object& field, std::string_view text);

}  // namespace windup
