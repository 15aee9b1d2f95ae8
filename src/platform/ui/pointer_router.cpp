/*
 * Sends pointer and wheel events to the components under them. Begin collects a press's targets
 * from the object that was hit, Move sends them drags or hands the press over to a scroll list,
 * and End removes it and tells them that it is up. Targets held by one press are not given to
 * another, and a press that is broken off ends with a cancelled pointer.
 */
#include "platform/ui/pointer_router.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroll_list.h"
#include "platform/world/runtime.h"

namespace windup {
namespace {

constexpr float kScrollThreshold = 12;  // canvas units

using Hook = void (PointerTarget::*)(const Pointer&);

void Tell(const Ref<PointerTarget>& target, Hook hook, const Pointer& pointer) {
  // An earlier hook may have destroyed this target, so the reference is tested right before the
  // call.
  if (target) Guarded("pointer", [&] { (target.Get()->*hook)(pointer); });
}

void Tell(const std::vector<Ref<PointerTarget>>& targets, Hook hook, const Pointer& pointer) {
  for (const Ref<PointerTarget>& target : targets) Tell(target, hook, pointer);
}

Pointer Cancelled(Pointer pointer) {
  pointer.cancelled = true;
  return pointer;
}

ScrollList* ScrollableAround(const Object* hit) {
  for (; hit; hit = hit->Parent()) {
    ScrollList* list = hit->Get<ScrollList>();
    // A list with nothing to scroll is passed over for one further out.
    if (list && list->IsUsable() && list->Range() > 0) return list;
  }
  return nullptr;
}

}  // namespace

void PointerRouter::Handle(const PointerEvent& event) {
  const Vec2 position = event.position * screen.Size();
  const bool isMouse = event.id == PointerEvent::kMouse;
  if (isMouse && Current<Input>().cursorCaptured) {
    hovered = nullptr;
    return End(event.id, true);
  }

  if (event.phase == PointerEvent::Phase::Down) {
    // A press still open under this id is cancelled first, so that an id has one press at a time.
    End(event.id, true);
    return Begin(event.id, position);
  }
  // Hover stays as it was while the mouse is pressed. On Up the press moves first, so its targets
  // get the last stretch as a drag.
  if (Press* press = Find(event.id)) {
    Move(*press, position);
  } else if (isMouse) {
    hovered = screen.HitAt(position);
  }
  if (event.phase == PointerEvent::Phase::Up) End(event.id, false);
}

void PointerRouter::Handle(const WheelEvent& event) {
  if (Current<Input>().cursorCaptured) return;
  if (ScrollList* list = ScrollableAround(screen.HitAt(event.position * screen.Size()))) list->Wheel(event.steps);
}

void PointerRouter::Begin(int id, Vec2 position) {
  Object* hit = screen.HitAt(position);
  // Comes before the test for a hit, so that pressing on nothing also takes the focus away.
  if (InputField* field = screen.FocusedField(); field && field->object != hit) field->Blur();
  if (!hit) return;

  Press press{{.id = id, .position = position, .pressPosition = position}, {}, ScrollableAround(hit)};
  if (press.list) press.list->Halt();
  hit->ForEachComponent([&](Component& component) {
    auto* target = dynamic_cast<PointerTarget*>(&component);
    if (!target || !target->IsUsable() || IsHeld(*target)) return;
    press.targets.emplace_back(target);
    // One target that does not yield keeps the whole press from turning into scrolling.
    if (!target->YieldsToScrolling()) press.list = nullptr;
  });
  // Stored before the hooks run, so that IsHeld already counts it. The hooks go by the local copy,
  // which stays put if `presses` changes.
  presses.push_back(press);
  Tell(press.targets, &PointerTarget::OnPointerDown, press.pointer);
}

void PointerRouter::Move(Press& press, Vec2 position) {
  Pointer& pointer = press.pointer;
  if (position == pointer.position) return;
  pointer.delta = position - std::exchange(pointer.position, position);

  // Measured from where the press began, so small moves add up: 5 and then 8 make 13, which is
  // past 12.
  if (press.list && std::abs(press.list->Along(position - pointer.pressPosition)) > kScrollThreshold &&
      !IsHeld(*press.list)) {
    Tell(press.targets, &PointerTarget::OnPointerUp, Cancelled(pointer));
    // Clearing `press.list` lets the handover happen only once in a press.
    press.targets = {std::exchange(press.list, nullptr)};
    Tell(press.targets, &PointerTarget::OnPointerDown, pointer);
  }
  Tell(press.targets, &PointerTarget::OnPointerDrag, pointer);
}

void PointerRouter::End(int id, bool cancelled) {
  const Press* found = Find(id);
  if (!found) return;
  // Copied and erased before the hooks run, so that they find the targets free again; erasing
  // invalidates `found`.
  const Press press = *found;
  presses.erase(presses.begin() + (found - presses.data()));
  Tell(press.targets, &PointerTarget::OnPointerUp, cancelled ? Cancelled(press.pointer) : press.pointer);
}

void PointerRouter::ReleaseLostTargets() {
  for (Press& press : presses) {
    for (Ref<PointerTarget>& target : press.targets) {
      if (!target || target->IsUsable()) continue;
      // Emptied before the hook runs, so that the target is told once. The press goes on for its
      // other targets.
      Tell(std::exchange(target, nullptr), &PointerTarget::OnPointerUp, Cancelled(press.pointer));
    }
  }
}

void PointerRouter::ReleaseAll() {
  while (!presses.empty()) End(presses.back().pointer.id, true);
  hovered = nullptr;
}

bool PointerRouter::IsHeld(const PointerTarget& target) const {
  return std::ranges::any_of(presses, [&](const Press& press) {
    return std::find(press.targets.begin(), press.targets.end(), &target) != press.targets.end();
  });
}

// The pointer is good only until `presses` changes.
PointerRouter::Press* PointerRouter::Find(int id) {
  const auto found = std::ranges::find(presses, id, [](const Press& press) { return press.pointer.id; });
  return found == presses.end() ? nullptr : &*found;
}

}  // namespace windup
