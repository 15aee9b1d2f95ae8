/*
 * Edits a track as a row of joined segments, and bends a mesh piece along each. An inner joint
 * exists twice, as the end of one segment and the start of the next, so changes to joints, handles
 * and banks go through EndsAt to reach both.
 */
#include "rails/bezier_manager.h"

#include "platform/render/mesh_renderer.h"
#include "rails/mesh_deformer.h"

namespace windup::rails {
namespace {

void DestroyAtOnce(Object& object) {
  object.SetActive(false);
  // Lowers the parent's child count at once; the loop in destroyMesh and the count of segments
  // rely on that.
  object.SetParent(nullptr);
  Destroy(object);
}

}  // namespace

std::vector<RailSegment> BezierManager::Segments() const {
  std::vector<RailSegment> segments;
  for (int i = 0; i < Count(); ++i) segments.push_back(Fragment(i).Curve());
  return segments;
}

void BezierManager::addPoint() {
  const EditedFragment& last = Fragment(Count() - 1);
  const Vec3 start = last.pointB->Position(), ahead = last.pointB->Forward() * distance;
  // With a distance of 20 the handles lie 5 and 15 along a straight line. The bank carries on from
  // the last joint and levels out to 0.
  EditedFragment::AddTo(*object, {.start = start,
                                  .handles = {start + ahead / 4.f, start + ahead - ahead / 4.f},
                                  .end = start + ahead,
                                  .banks = {last.bankHandles[right]->angle, 0},
                                  .samples = splinePoints});
}

void BezierManager::deletePoint() {
  if (Count() > 1) DestroyAtOnce(object->Child(Count() - 1));
}

void BezierManager::MoveJoint(int joint, Vec3 place) {
  for (const auto& [fragment, side] : EndsAt(joint)) {
    // Comes before the joint is moved, as the shift is measured from its old position.
    fragment.bezierPoint[side]->Translate(place - fragment.Point(side).Position());
    fragment.Point(side).SetPosition(place);
  }
}

void BezierManager::MoveHandle(int segment, typeOfBeier movedSide, Vec3 place) {
  for (const auto& [fragment, side] : EndsAt(segment + movedSide)) {
    Object& handle = *fragment.bezierPoint[side];
    const Vec3 joint = fragment.Point(side).Position();
    // This handle keeps its own distance: with the joint at 0 and the other handle dragged to -2,
    // one that was 5 away goes to +5.
    const Vec3 opposite = joint + Normalized(joint - place) * Distance(joint, handle.Position());
    handle.SetPosition(side == movedSide ? place : opposite);
  }
}

void BezierManager::BankJoint(int joint, float degrees) {
  for (const auto& [fragment, side] : EndsAt(joint)) fragment.bankHandles[side]->angle = degrees;
}

void BezierManager::applymesh() {
  destroyMesh();
  for (int i = 0; i < Count(); ++i) {
    Object& piece = meshContainer->AddChild("Piece");
    piece.tag = "meshDeformed";
    piece.Add<MeshRenderer>().materials = meshPieceTemplate->materials;
    auto& deformer = piece.Add<MeshDeformer>();
    deformer.bezier = Fragment(i);
    deformer.templateObject = meshPieceTemplate;
    deformer.updateMesh();
  }
}

void BezierManager::destroyMesh() {
  while (HasMesh()) DestroyAtOnce(meshContainer->Child(0));
}

// With 3 segments, joint 1 is the right end of segment 0 and the left end of segment 1, while
// joint 3 is only the right end of segment 2.
std::vector<BezierManager::End> BezierManager::EndsAt(int joint) const {
  std::vector<End> ends;
  if (joint > 0) ends.push_back({Fragment(joint - 1), right});
  if (joint < Count()) ends.push_back({Fragment(joint), left});
  return ends;
}

void BezierManager::ShowLines(bool shown) {
  for (LineRenderer* line : object->GetAllInChildren<LineRenderer>()) line->SetEnabled(shown);
}

}  // namespace windup::rails
