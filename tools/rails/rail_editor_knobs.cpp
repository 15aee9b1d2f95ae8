/*
 * Builds the knobs over the track and turns their drags into new positions and bank angles. A
 * segment has two handle knobs, and a joint has one knob for its place and one for its bank. The
 * drag callbacks refer directly to objects of the segments, so MakeKnobs has to run again whenever
 * segments come or go.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/ui/kit.h"
#include "platform/input/input.h"
#include "platform/world/engine.h"
#include "rails/guide_colors.h"
#include "rails/knob.h"
#include "rails/rail_editor.h"

namespace windup::rails {
namespace {

constexpr float kJointSize = 20, kHandleSize = 14;  // canvas units
constexpr float kBankPerUnit = 0.4f;                // degrees for a canvas unit of drag

Knob& AddKnob(Object& canvas, std::string name, const ui::Hue& hue, float size, SurveyCamera& camera, Object& target) {
  const Plate dot{.radius = Plate::kRound, .top = hue.light, .bottom = hue.face, .rim = hue.rim, .rimWidth = 2};
  auto& knob = ui::AddImage(canvas, std::move(name), dot).Size(size)->Add<Knob>();
  knob.camera = camera;
  knob.target = target;
  return knob;
}

}  // namespace

void RailEditor::MakeKnobs() {
  for (Object* knob : knobs->Children()) {
    knob->SetActive(false);
    Destroy(*knob);
  }
  for (int segment = 0; segment < track->Count(); ++segment) {
    for (const typeOfBeier side : {left, right}) AddHandleKnob(segment, side);
  }
  // There is one joint more than there are segments: three segments have joints 0 to 3.
  for (int joint = 0; joint <= track->Count(); ++joint) AddJointKnobs(joint);
}

void RailEditor::AddJointKnobs(int joint) {
  // Joint 0 is the left end of segment 0, and a later joint is the right end of the segment before
  // it: joint 2 is the right end of segment 1.
  const EditedFragment& fragment = track->Fragment(std::max(joint - 1, 0));
  const typeOfBeier side = joint == 0 ? left : right;

  const RotationSphere& bank = *fragment.bankHandles[side];
  // The capture refers to the bank handle itself, not to the local name, so it stays good after
  // this method returns, for as long as the handle exists.
  AddKnob(*knobs, fmt::format("Bank{}", joint), kBankHue, kHandleSize, *camera, *bank.object).onDrag =
      [this, joint, &bank](const Pointer& pointer) { track->BankJoint(joint, DraggedBank(bank, pointer)); };

  Object& point = fragment.Point(side);
  AddKnob(*knobs, fmt::format("Joint{}", joint), kJointHue, kJointSize, *camera, point).onDrag =
      [this, joint, &point](const Pointer& pointer) { track->MoveJoint(joint, Dragged(point, pointer)); };
}

void RailEditor::AddHandleKnob(int segment, typeOfBeier side) {
  Object& handle = *track->Fragment(segment).bezierPoint[side];
  const std::string name = fmt::format("Handle{}{}", segment, side == left ? "A" : "B");
  AddKnob(*knobs, name, kHandleHue, kHandleSize, *camera, handle).onDrag = [this, segment, side,
                                                                            &handle](const Pointer& pointer) {
    track->MoveHandle(segment, side, Dragged(handle, pointer));
  };
}

Vec3 RailEditor::Dragged(const Object& point, const Pointer& pointer) {
  // Only the last step of the drag counts. Its movement is added to the present position, so a
  // knob grabbed off its centre does not jump to the pointer, and Shift can be pressed or let go
  // in the middle of a drag.
  const Vec2 from = pointer.position - pointer.delta;
  Vec3 place = point.Position();
  place += Current<Input>().IsHeld(Key::Shift) ? camera->Lift(place, from, pointer.position)
                                               : camera->Slide(place, from, pointer.position);
  readout->text = fmt::format("x {:.1f}   y {:.1f}   z {:.1f}", place.x, place.y, place.z);
  return place;
}

// Up raises the handle from wherever it is seen: from above, its circle is only a line.
float RailEditor::DraggedBank(const RotationSphere& handle, const Pointer& pointer) {
  // A delta of 50 adds 20 degrees. DeltaAngle wraps the sum, so 170 becomes -170 and not 190.
  const float degrees = DeltaAngle(0, handle.angle + pointer.delta.y * kBankPerUnit);
  readout->text = fmt::format("Bank {:.1f} degrees", degrees);
  return degrees;
}

}  // namespace windup::rails
