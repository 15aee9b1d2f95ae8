#pragma once

#include <memory>
#include <vector>

#include "platform/assets/model.h"
#include "rails/edited_fragment.h"

namespace windup::rails {

// A track while it is edited. Its object's children are the segments, in order; there is always at least one. Joints
// count from 0, the track's start, to `Count()`, its end, and every change keeps them closed and smooth.
class BezierManager : public Component {
 public:
  int Count() const { return object->ChildCount(); }
  EditedFragment& Fragment(int index) const { return *object->Child(index).Get<EditedFragment>(); }
  std::vector<RailSegment> Segments() const;

  // A segment straight on from the last one; and away with the last one, unless it is the only one.
  void addPoint();
  void deletePoint();

  // Its handles go along.
  void MoveJoint(int joint, Vec3 place);
  // The handle on the joint's other side swings to stay opposite.
  void MoveHandle(int segment, typeOfBeier side, Vec3 place);
  void BankJoint(int joint, float degrees);

  // Bends a piece along each segment, in place of those before. Throws AssetError when the piece is no good.
  void applymesh();
  void destroyMesh();
  bool HasMesh() const { return meshContainer->ChildCount() > 0; }

  void ActiveLine() { ShowLines(true); }
  void UnactiveLine() { ShowLines(false); }

  int splinePoints = RailSegment::kUsualSamples;  // of a new segment
  float distance = 5;                             // its length
  std::shared_ptr<const Model> meshPieceTemplate;
  Ref<Object> meshContainer;

 private:
  struct End {
    EditedFragment& fragment;
    typeOfBeier side;
  };

  // The one or two ends of segments that meet there.
  std::vector<End> EndsAt(int joint) const;
  void ShowLines(bool shown);
};

}  // namespace windup::rails
