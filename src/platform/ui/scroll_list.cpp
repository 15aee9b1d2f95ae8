/*
 * Scrolls the content by moving its anchored position, which also serves as the stored offset.
 * Drags move it at once and add up in `dragged`; `OnLateUpdate` turns that sum into a speed and,
 * after the release, lets the speed run down. The list moves its content only through `MoveTo`,
 * which clamps to the range and stops the glide at either end.
 */
#include "platform/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/paint/painter.h"
#include "platform/world/time.h"

namespace windup {
namespace {

constexpr float kFriction = 5;         // per second
constexpr float kSpeedFollowing = 25;  // per second: how quickly the glide speed follows the finger's
constexpr float kRestSpeed = 8;
constexpr float kWheelStep = 110;
constexpr float kBarWidth = 6;
constexpr float kBarMargin = 12;  // at both ends
constexpr float kShortestBar = 36;

}  // namespace

float ScrollList::Offset() const { return content ? Along(content->position) : 0; }

float ScrollList::Range() const {
  if (!content) return 0;
  const Vec2 excess = content->Placed().size - PlacementOf(*object).size;
  return std::max(0.f, horizontal ? excess.x : excess.y);
}

void ScrollList::SetOffset(float offset) {
  Halt();
  MoveTo(offset);
}

void ScrollList::MoveTo(float offset) {
  if (!content) return;
  const float allowed = std::clamp(offset, 0.f, Range());
  if (allowed != offset) Halt();
  content->position = horizontal ? Vec2(-allowed, content->position.y) : Vec2(content->position.x, allowed);
}

void ScrollList::Reveal(const Object& item) {
  const Placement window = PlacementOf(*object);
  const Area bounds = PlacementOf(item).Bounds();
  const Vec2 shortfall = glm::max(-window.ToOwn(bounds.min), 0.f);
  const Vec2 excess = glm::max(window.ToOwn(bounds.max) - window.size, 0.f);
  // In a vertical list, an item that reaches 30 units below the window has a shortfall of 30 and
  // scrolls it 30 forward; an item in full view gives 0.
  SetOffset(Offset() + Along(shortfall - excess));
}

// A glide covers speed / friction in all, so one step moves the list by about 110 units; negative
// steps go forward.
void ScrollList::Wheel(float steps) { speed -= steps * kWheelStep * kFriction; }

void ScrollList::OnPointerDown(const Pointer&) {
  dragging = true;
  Halt();
}

void ScrollList::OnPointerDrag(const Pointer& pointer) {
  dragged += Along(pointer.delta);
  MoveTo(Offset() + Along(pointer.delta));
}

void ScrollList::OnPointerUp(const Pointer& pointer) {
  dragging = false;
  if (pointer.cancelled) Halt();
}

void ScrollList::OnLateUpdate() {
  const float seconds = Time::RealDelta();
  const float moved = std::exchange(dragged, 0.f);
  if (dragging) {
    if (seconds > 0) speed = Lerp(speed, moved / seconds, kSpeedFollowing * seconds);
  } else if (speed != 0 || Offset() != 0) {  // at rest too, for the content may have shrunk
    // Exponential decay, with its integral as the distance covered, so that the glide hardly
    // depends on the frame rate.
    const float slowed = speed * std::exp(-kFriction * seconds);
    const float glide = (speed - slowed) / kFriction;
    speed = std::abs(slowed) < kRestSpeed ? 0 : slowed;
    // Comes after the new speed is set, so that reaching an end can still clear it.
    MoveTo(Offset() + glide);
  }
}

void ScrollList::Paint(Painter& painter) {
  const float range = barColor.a > 0 ? Range() : 0;
  if (range < 1) return;
  const Vec2 window = painter.Size();
  const float length = horizontal ? window.x : window.y;
  const float track = length - 2 * kBarMargin;
  // A window of 324 units has a track of 300; content twice as long has a range of 324 and gets a
  // bar of 150.
  const float bar = std::max(kShortestBar, track * length / (length + range));
  const float start = kBarMargin + (track - bar) * Clamp01(Offset() / range);
  const Area area = horizontal ? Area{{start, 0}, {start + bar, kBarWidth}}
                               : Area{{window.x - kBarWidth, length - start - bar}, {window.x, length - start}};
  painter.DrawPlate(Plate::Flat(kWhite, kBarWidth), area, barColor);
}

}  // namespace windup
