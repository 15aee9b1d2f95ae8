/*
 * Finds controls by name and turns taps and typing into input events. `Reach` goes through the
 * matches of `ShownObjects` in order, scrolls a list where needed and returns the first object
 * that a pointer would reach. `TapAt` and `TypeInto` only build events, which the caller has to
 * feed in frame by frame. Call `Reach` first, since the point of a tap is fixed when the gesture
 * is built.
 */
#include "platform/ui/reach.h"

#include <algorithm>

#include "platform/ui/screen.h"
#include "platform/ui/ui.h"
#include "platform/ui/utf8.h"
#include "platform/world/runtime.h"
#include "platform/world/world.h"

namespace windup {
namespace {

// `path` is a copy, so each branch strips only the names met on its own way down: for "Shop/Close"
// an object "Shop" passes "Close" on, and other objects pass the path on whole.
void Collect(Object& object, std::string_view path, std::vector<Object*>& matches) {
  if (!object.IsShown()) return;
  if (path == object.name) {
    matches.push_back(&object);
  } else if (path.starts_with(object.name + '/')) {
    path.remove_prefix(object.name.size() + 1);
  }
  for (Object* child : object.Children()) Collect(*child, path, matches);
}

PointerEvent Finger(int finger, PointerEvent::Phase phase, Vec2 point) {
  return {finger, phase, point / Current<Screen>().Size()};
}

std::vector<InputEvent> KeyStroke(Key key, bool down) { return {KeyEvent{key, down}}; }

}  // namespace

std::vector<Object*> ShownObjects(std::string_view path) {
  std::vector<Object*> matches;
  for (Object* root : World::Current().Roots()) Collect(*root, path, matches);
  return matches;
}

bool IsPressable(const Object& object) {
  const PointerTarget* target = object.Get<PointerTarget>();
  return target && target->IsUsable() && Current<Screen>().IsExposed(object);
}

std::string ShownText(Object& tree) {
  std::string all;
  for (const Text* text : tree.GetAllInChildren<Text>()) {
    if (text->IsLive() && !text->text.empty()) all += (all.empty() ? "" : " ") + text->text;
  }
  return all;
}

Vec2 CentreOf(const Object& object) { return PlacementOf(object).Bounds().Centre(); }

Reached Reach(std::string_view control) {
  Screen& screen = Current<Screen>();
  Reached reached{.trouble = "is missing or hidden"};
  for (Object* object : ShownObjects(control)) {
    // The search starts at the parent, so that a list is not scrolled within itself.
    ScrollList* list = object->Parent() ? object->Parent()->GetInParents<ScrollList>() : nullptr;
    if (list && !IsPressable(*object)) list->Reveal(*object);
    const Object* hit = screen.HitAt(CentreOf(*object));
    if (!Area{Vec2(0), screen.Size()}.Contains(CentreOf(*object))) {
      reached.trouble = "is off the screen";
    } else if (IsPressable(*object) || (object->Get<ScrollList>() && hit && hit->IsInside(*object))) {
      return {.control = object};
    } else {
      reached.trouble = hit && hit != object ? "is covered by '" + hit->name + "'" : "takes no pointers";
    }
  }
  return reached;
}

Gesture TapAt(Vec2 point, int finger) {
  return {{Finger(finger, PointerEvent::Phase::Down, point)}, {Finger(finger, PointerEvent::Phase::Up, point)}};
}

Gesture TypeInto(const Object& field, std::string_view text) {
  Gesture gesture = TapAt(CentreOf(field));
  gesture.push_back(KeyStroke(Key::End, true));
  gesture.push_back(KeyStroke(Key::End, false));
  // One Backspace for each code point, not for each byte: "é" needs one, though it may take two
  // bytes.
  const std::size_t oldLength = DecodeUtf8(field.Get<InputField>()->Value()).size();
  std::vector<InputEvent> retype(oldLength, KeyEvent{Key::Backspace, true});
  retype.push_back(TextEvent{std::string(text)});
  gesture.push_back(std::move(retype));
  return gesture;
}

}  // namespace windup
