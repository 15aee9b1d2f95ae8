#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace windup {

// Lets the simulation move its object. Its shape is that of the solid colliders on the object and below it. While it is
// kinematic, or none of those is live, it holds still, leaves the transform alone and costs nothing.
// Setting the transform teleports it. When it first touches something, both objects hear `OnContact`.
class RigidBody : public Component {
 public:
  float mass = 1;
  float bounce = 0;             // 0 to 1: the share of its speed that it keeps in a head-on hit
  float friction = 0.6f;        // 0 is ice
  float linearDamping = 0;      // 0 to 1: the share of its speed lost in a second
  float angularDamping = 0.1f;  // the same for its spin
  bool continuous = false;      // swept, so that it passes through no wall however fast it is
  bool useGravity = true;

  bool IsKinematic() const { return kinematic; }
  // A change also stops it.
  void SetKinematic(bool on);

  // All in world space. A force or a torque acts for one physics step, an impulse at once.
  void AddForce(Vec3 force);
  void AddTorque(Vec3 torque) { pendingTorque += torque; }
  void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }

  Vec3 velocity = kZero;
  Vec3 spin = kZero;  // about this axis, in degrees per second

  // The simulation moves it, or would if it were not asleep.
  bool IsSimulated() const { return IsLive() && !kinematic && !solids.empty(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider;
  friend class SimulatedBody;

  void AddSolid(Collider& collider);
  void RemoveSolid(Collider& collider);
  void Halt();
  void Reconsider();

  std::vector<Ref<Collider>> solids;
  Vec3 pendingTorque = kZero;
  bool kinematic = false;
};

}  // namespace windup
