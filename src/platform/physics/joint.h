#pragma once

#include "platform/physics/rigid_body.h"

namespace windup {

struct JointLimits {
  // Degrees about the object's own x, y and z; within -180 to 180, and within -80 to 80 about y.
  Vec3 least{-45, -20, -45};
  Vec3 most{45, 20, 45};
};

// Pins its object's rigid body, at the object's origin, to another one while both are simulated. Bodies that joints
// hold together do not collide. The limits count from the pose that the two have when the joint is created.
//   bone.Add<RigidBody>();
//   bone.Add<Joint>(parentBody, JointLimits{.least = {-90, -10, -10}, .most = {0, 10, 10}});
class Joint : public Component {
 public:
  explicit Joint(RigidBody& connected, JointLimits limits = {}) : connected(connected), limits(limits) {}

  void OnCreate() override;

  const Ref<RigidBody> connected;
  const JointLimits limits;

  // The object's rotation relative to the connected body's, at which all three angles are 0.
  Quat RestRotation() const { return restRotation; }

 private:
  Quat restRotation = kNoRotation;
};

}  // namespace windup
