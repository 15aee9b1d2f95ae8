/*
 * Hands the frame's input to the widgets and finds what lies under a point. `ReadInput` first
 * drops presses and focus that no longer hold, then deals out the events in order: pointers and
 * wheel to the router, text to the focused field, keys to that field or, without one, to
 * shortcuts. Hit tests go from the top canvas down and ask children before their parents, in
 * canvas units.
 */
#include "platform/ui/screen.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/ui/control_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/paint/painter.h"
#include "platform/world/runtime.h"
#include "platform/world/scenes.h"

namespace windup {
namespace {

// A live pointer target counts even if it is not usable, so it still covers what lies below it.
bool StopsPointers(const Object& object) {
  bool stops = false;
  object.ForEachComponent([&](Component& component) {
    const auto* rect = dynamic_cast<Rect*>(&component);
    stops |= rect ? rect->blocksPointers : component.IsLive() && dynamic_cast<PointerTarget*>(&component);
  });
  return stops;
}

Object* HitIn(Object& object, const Placement& placement, Vec2 point) {
  const ControlGroup* group = object.Get<ControlGroup>();
  // Such a group lets pointers through its whole subtree.
  if (group && group->IsLive() && !group->blocksPointers) return nullptr;
  const bool inside = placement.Contains(point);
  const Rect* rect = object.Get<Rect>();
  if (!inside && rect && rect->clipsChildren) return nullptr;

  const std::vector<PlacedChild> children = PlaceChildren(object, placement);
  // Later children lie on top, so the last is asked first. Nested canvases are skipped, as `HitAt`
  // takes the screen's canvases one by one.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (child->object->Get<Canvas>()) continue;
    if (Object* hit = HitIn(*child->object, child->placement, point)) return hit;
  }
  return inside && StopsPointers(object) ? &object : nullptr;
}

}  // namespace

// Systems read their input in the order of their creation, so `Input` must be there first.
Screen::Screen() {
  Current<Input>();
  // The next scene starts with a small atlas again, and the old one's pictures are not kept for it.
  Current<Scenes>().onUnloading.Connect(this, [this] { painter.reset(); });
}

Screen::~Screen() = default;

// At least one pixel each way, so that a window of no size does not make `Size` divide by zero.
void Screen::SetPixelSize(int width, int height) { pixelSize = glm::max(Vec2(width, height), 1.f); }

// The smaller ratio lets the whole reference size fit: 1920 by 1200 pixels give 1.5, and so a
// screen of 1280 by 800 units.
float Screen::PixelsPerUnit() const { return std::min(pixelSize.x / kReferenceSize.x, pixelSize.y / kReferenceSize.y); }

std::vector<Canvas*> Screen::ScreenCanvases() {
  std::vector<Canvas*> stack;
  canvases.ForEach([&](Canvas& canvas) {
    if (!canvas.IsInWorld()) stack.push_back(&canvas);
  });
  std::ranges::stable_sort(stack, {}, &Canvas::order);
  return stack;
}

Object* Screen::HitAt(Vec2 point) {
  const std::vector<Canvas*> stack = ScreenCanvases();
  for (auto canvas = stack.rbegin(); canvas != stack.rend(); ++canvas) {
    if (Object* hit = HitIn(*(*canvas)->object, {Size()}, point)) return hit;
  }
  return nullptr;
}

bool Screen::IsExposed(const Object& object) {
  const Object* hit = object.IsShown() ? HitAt(PlacementOf(object).Bounds().Centre()) : nullptr;
  // Only the object itself will do: a child that stops pointers at this point counts as covering
  // it.
  return hit == &object;
}

InputField* Screen::FocusedField() const { return focusedField.Get(); }

void Screen::SetFocusedField(InputField* field) {
  focusedField = field;
  Current<Input>().typing.reset();
  if (!field) return;
  const Area bounds = PlacementOf(*field->object).Bounds();
  Current<Input>().typing = {bounds.min / Size(), bounds.max / Size()};
}

void Screen::ReadInput() {
  pointers.ReleaseLostTargets();
  // A dialog that opens over a field takes the keyboard from it.
  if (focusedField && !(focusedField->IsUsable() && IsExposed(*focusedField->object))) focusedField->Blur();

  for (const InputEvent& event : Current<Input>().Events()) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
      pointers.Handle(*pointer);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
      pointers.Handle(*wheel);
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
      Handle(*key);
    } else if (const auto* text = std::get_if<TextEvent>(&event)) {
      if (focusedField) focusedField->Type(text->text);
    } else if (std::holds_alternative<FocusLostEvent>(event)) {
      pointers.ReleaseAll();
      // The release of Shift may go to another window, which would leave it stuck.
      shift = false;
    }
  }
}

void Screen::Handle(const KeyEvent& event) {
  if (event.key == Key::Shift) shift = event.down;
  if (!event.down) return;
  // A focused field takes every key press, so shortcuts rest meanwhile.
  if (focusedField) return focusedField->Press(event.key, shift);
  if (Current<Input>().WasPressed(event.key)) TapShortcut(event.key);
}

void Screen::TapShortcut(Key key) {
  Control* topmost = nullptr;
  for (Canvas* canvas : ScreenCanvases()) {
    for (Control* control : canvas->object->GetAllInChildren<Control>()) {
      // Canvases come bottom first, so a match on a higher canvas replaces one below.
      if (control->shortcut == key && control->IsUsable() && IsExposed(*control->object)) topmost = control;
    }
  }
  if (topmost) topmost->Tap();
}

}  // namespace windup
