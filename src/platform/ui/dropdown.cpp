/*
 * Opening builds a separate overlay object with its own canvas, holding a screen-wide button for
 * dismissal and the list made from the templates; closing destroys all of it. `overlay` is the one
 * record of being open, and it is null while closed. Choices from the list go through `SetValue`,
 * which clamps through `Select` and then reports a change.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/toggle.h"

namespace windup {
namespace {

constexpr float kGap = 6;            // between the control and its list
constexpr float kScreenMargin = 16;  // that the list keeps
constexpr float kTallestList = 400;

// Below the control, or above it where there is more room.
void PlaceList(Rect& list, const ScrollList& scroll, const Area& control, Vec2 screen) {
  // The list is laid out at its tallest first, since the height around the scrolling part can only
  // be measured on a placed list. If the scrolling part gets 380 of 400, the frame is 20, and 150
  // of content wants 170.
  list.Place(Anchor::kBottomLeft, Vec2(0), {control.Size().x, kTallestList});
  const float frame = kTallestList - PlacementOf(*scroll.object).size.y;
  const float wanted = std::min(kTallestList, frame + scroll.content->Placed().size.y);
  const float below = control.min.y - kGap - kScreenMargin;
  const float above = screen.y - control.max.y - kGap - kScreenMargin;
  // Down wins if the list fits there or has at least as much room as above. Wanting 300 with 200
  // below and 250 above, it opens upward, 250 high.
  const bool opensDown = below >= std::min(wanted, above);
  list.size.y = std::min(wanted, opensDown ? below : above);
  list.position = {control.min.x, opensDown ? control.min.y - kGap - list.size.y : control.max.y + kGap};
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
  options = std::move(newOptions);
  Close();
  // Clamps the old index to the new options and renews the caption, without raising `onChanged`.
  Select(value);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  Select(index);
  if (value != before) onChanged.Emit(value);
}

void Dropdown::Select(int index) {
  // The order matters for an empty list: the upper bound is then -1, and the outer `max` brings
  // the value back to 0.
  value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  if (caption) caption->text = options.empty() ? "" : options[value];
}

void Dropdown::OnTap() {
  if (options.empty()) return;
  openedAt = PlacementOf(*object).origin;
  overlay = NewObject(object->name + " options");
  const Canvas& canvas = overlay->Add<Canvas>(object->GetInParents<Canvas>()->order);
  Button& outside = overlay->AddChild("Outside").Add<Button>();
  outside.shortcut = Key::Escape;
  outside.onClick.Connect(this, &Dropdown::Close);

  Object& list = Instantiate(listTemplate, *overlay);
  ScrollList& scroll = *list.GetInChildren<ScrollList>();
  for (int i = 0; i < std::ssize(options); ++i) AddOption(*scroll.content->object, i);
  PlaceList(*list.Get<Rect>(), scroll, PlacementOf(*object).Bounds(), canvas.Size());
  // Done last, when the list has its final height. `value` serves as a child index, so the content
  // must hold no other children before the options.
  scroll.Reveal(scroll.content->object->Child(value));
}

void Dropdown::AddOption(Object& content, int index) {
  Object& option = Instantiate(optionTemplate, content);
  option.name = option.GetInChildren<Text>()->text = options[index];
  Toggle& toggle = *option.Get<Toggle>();
  // Set before the handler is connected, so that marking the current option cannot count as a
  // choice.
  toggle.SetOn(index == value);
  toggle.onChanged.Connect(this, [this, index](bool) {
    // Closed first, so that whoever hears `onChanged` finds the list gone and may set new options.
    Close();
    SetValue(index);
  });
}

// The list would be left behind by a control that moves, as it does when the window is resized.
void Dropdown::OnLateUpdate() {
  if (overlay && (!IsUsable() || PlacementOf(*object).origin != openedAt)) Close();
}

void Dropdown::Close() {
  if (!overlay) return;
  overlay->SetActive(false);
  Destroy(*std::exchange(overlay, nullptr));
}

}  // namespace windup
