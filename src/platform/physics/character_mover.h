#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/physics/collider.h"
#include "platform/physics/proximity.h"

namespace windup {

// An upright solid capsule with its foot at the object's origin, which walks where `Move` sends it: it slides along
// walls, climbs steps and slopes, keeps to the ground downhill, and works itself out of overlaps. It applies no gravity
// of its own. Setting the transform teleports it. Simulated rigid bodies and its own children do not stop it.
class CharacterMover : public Collider {
 public:
  CharacterMover(float radius, float height);

  // Does nothing while it is not live.
  void Move(Vec3 offset);
  // It has come down on something that carries it, and has not left it since.
  bool IsGrounded() const { return grounded; }

  float slopeLimit = 50;     // degrees
  float stepHeight = 0.9f;   // units
  float footRadius = 0.38f;  // it slips off wherever there is no ground this near its foot

 private:
  void LeaveOverlaps();
  void Slide(Vec3 offset);
  void Walk(Vec3 offset);
  bool StepOnto(const Hit& hit, Vec3& offset);
  void KeepToGround(float walked);
  void MoveVertically(float rise);
  std::optional<Hit> Advance(Vec3& offset);

  std::optional<Hit> FindObstacle(const Sweep& sweep) const;
  std::optional<float> LedgeHeightAt(const Hit& hit) const;
  bool Carries(const Hit& hit) const;
  bool IsWalkable(Vec3 normal) const;
  std::function<bool(const Collider&)> Solids() const;
  Probe Capsule() const;

  float radius;
  float height;
  Vec3 foot = kZero;  // where the last move has brought it
  bool grounded = false;
  std::int64_t climbedInFrame = -1;
};

}  // namespace windup
