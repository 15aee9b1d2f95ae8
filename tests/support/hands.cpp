#include "support/hands.h"

#include <gtest/gtest.h>

#include "platform/ui/screen.h"
#include "platform/ui/ui.h"
#include "platform/ui/utf8.h"
#include "platform/world/world.h"

namespace windup::test {
namespace {

constexpr int kDragFrames = 6;

void Collect(Object& object, std::string_view path, std::vector<Object*>& matches) {
  if (!object.IsShown()) return;
  if (path == object.name) {
    matches.push_back(&object);
  } else if (path.starts_with(object.name + '/')) {
    path.remove_prefix(object.name.size() + 1);
  }
  for (Object* child : object.Children()) Collect(*child, path, matches);
}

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

}  // namespace

Object* Hands::Find(std::string_view path) const {
  const Runtime::Scope scope(runtime);
  const std::vector<Object*> matches = ShownObjects(path);
  return matches.empty() ? nullptr : matches.front();
}

bool Hands::CanPress(std::string_view control) const {
  const Runtime::Scope scope(runtime);
  return std::ranges::any_of(ShownObjects(control), [](Object* object) { return IsPressable(*object); });
}

std::string Hands::Read(std::string_view path) const {
  Object* object = Find(path);
  if (!object) ADD_FAILURE() << "nothing named '" << path << "' is shown";
  return object ? ShownText(*object) : "";
}

bool Hands::Sees(std::string_view words) const {
  return std::ranges::any_of(runtime.GetWorld().Roots(),
                             [&](Object* root) { return ShownText(*root).find(words) != std::string::npos; });
}

Object* Hands::Reach(std::string_view control) const {
  const Runtime::Scope scope(runtime);
  std::string trouble = "is missing or hidden";
  for (Object* object : ShownObjects(control)) {
    ScrollList* list = object->Parent() ? object->Parent()->GetInParents<ScrollList>() : nullptr;
    if (list && !IsPressable(*object)) list->Reveal(*object);
    const Object* hit = Current<Screen>().HitAt(CentreOf(*object));
    if (!Area{Vec2(0), Current<Screen>().Size()}.Contains(CentreOf(*object))) {
      trouble = "is off the screen";
    } else if (IsPressable(*object) || (object->Get<ScrollList>() && hit && hit->IsInside(*object))) {
      return object;
    } else {
      trouble = hit && hit != object ? "is covered by '" + hit->name + "'" : "takes no pointers";
    }
  }
  ADD_FAILURE() << "the control '" << control << "' " << trouble;
  return nullptr;
}

void Hands::Tap(std::string_view control) {
  Press(control);
  Lift();
}

void Hands::Drag(std::string_view control, Vec2 offset) {
  Press(control);
  for (int i = 0; i < kDragFrames; ++i) MoveBy(offset / float{kDragFrames});
  Lift();
}

void Hands::Type(std::string_view field, std::string_view text) {
  const Object* object = Reach(field);
  if (!object) return;
  const InputField* input = object->Get<InputField>();
  ASSERT_TRUE(input) << "'" << field << "' is no field";
  const std::size_t oldLength = DecodeUtf8(input->Value()).size();
  Tap(field);
  Hit(Key::End);
  for (std::size_t i = 0; i < oldLength; ++i) runtime.Get<Input>().Push(KeyEvent{Key::Backspace, true});
  Send(TextEvent{std::string(text)});
}

void Hands::Choose(std::string_view dropdown, std::string_view option) {
  Tap(dropdown);
  Tap(fmt::format("{} options/{}", dropdown.substr(dropdown.rfind('/') + 1), option));
}

void Hands::Slide(std::string_view slider, float fraction) {
  const Object* object = Reach(slider);
  if (!object) return;
  const Runtime::Scope scope(runtime);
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
