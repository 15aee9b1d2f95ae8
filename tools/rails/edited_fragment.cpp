/*
 * Turns a RailSegment into objects that can be dragged, and reads them back as a curve. Once AddTo
 * has placed them, the objects hold the shape: OnLateUpdate asks Curve for it each frame, so
 * moving an object is enough to change the segment.
 */
#include "rails/edited_fragment.h"

#include "rails/guide_colors.h"

namespace windup::rails {
namespace {

constexpr float kBankHandleReach = 4;  // clear of the rail
constexpr float kGuideLift = 0.4f;     // over the rail

LineRenderer& AddGuide(Object& object, Color color, float width) {
  auto& line = object.Add<LineRenderer>();
  line.materials = PlainMaterials(color);
  line.width = width;
  return line;
}

// Takes the points by value, so that only the drawn line is lifted and the sampled positions stay
// on the rail.
void Draw(LineRenderer& line, std::vector<Vec3> points) {
  for (Vec3& point : points) point.y += kGuideLift;
  line.points = std::move(points);
}

}  // namespace

EditedFragment& EditedFragment::AddTo(Object& track, const RailSegment& segment) {
  Object& object = track.AddChild("Segment");
  auto& fragment = object.Add<EditedFragment>(segment);
  fragment.pointA = object.AddChild("A", segment.start, segment.Rotation(0));
  fragment.pointB = object.AddChild("B", segment.end, segment.Rotation(1));
  fragment.linR = AddGuide(object, kJointHue.face, 0.5f);
  fragment.lin_L = AddGuide(*fragment.pointA, kHandleHue.face, 0.7f);
  fragment.lin_R = AddGuide(*fragment.pointB, kHandleHue.face, 0.7f);
  for (const typeOfBeier side : {left, right}) {
    fragment.bezierPoint[side] = object.AddChild("Handle", segment.handles[side]);
    auto& bank = object.AddChild("Bank").Add<RotationSphere>();
    bank.bzS = fragment;
    bank.type = side;
    bank.origin = fragment.bezierPoint[side];
    bank.angle = segment.banks[side];
    bank.radii = kBankHandleReach;
    bank.linR = AddGuide(*bank.object, kBankHue.face, 0.3f);
    fragment.bankHandles[side] = bank;
  }
  return fragment;
}

// The banks come from the roll of the two end objects, not from the `angle` of the bank handles.
RailSegment EditedFragment::Curve() const {
  return {.start = pointA->Position(),
          .handles = {bezierPoint[left]->Position(), bezierPoint[right]->Position()},
          .end = pointB->Position(),
          .banks = {EulerAngles(pointA->Rotation()).z, EulerAngles(pointB->Rotation()).z},
          .samples = nbPoints};
}

void EditedFragment::OnLateUpdate() {
  const RailSegment curve = Curve();
  // Renews `positions`, so it has to come before they are drawn.
  Sample(curve);
  Draw(*linR, positions);
  Draw(*lin_L, {curve.start, curve.handles[left]});
  Draw(*lin_R, {curve.handles[right], curve.end});
}

}  // namespace windup::rails
