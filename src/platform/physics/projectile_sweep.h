#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/hit.h"

namespace windup {

// Makes an object that is moved by its transform a projectile; it needs no collider. After each frame's updates, the
// path that it has covered is tested against all that its layer meets. Each trigger on the way and the projectile hear
// `OnTriggerEnter` of each other, once, nearest first. At the first solid the object is put back to where it touched,
// and both hear `OnContact`; nothing beyond hears of it, so a hit box must not be smaller than the body around it.
// Projectiles do not meet each other, and one that is moved on after a contact passes that collider.
class ProjectileSweep : public Component {
 public:
  explicit ProjectileSweep(float radius = 0.05f) : radius(radius) {}

  // Begins the path elsewhere: at the shooter's eye, say, in case the muzzle pokes through a wall.
  void StartFrom(Vec3 point) { sweptTo = point; }

  void OnEnable() override;
  void OnLateUpdate() override;

  float radius;
  Ref<Object> ignoredTree;  // such as its shooter

 private:
  std::vector<Hit> HitsOnTheWay(Vec3 from, Vec3 direction, float length) const;
  bool Notices(const Collider& collider) const;

  Vec3 sweptTo = kZero;
  std::vector<Ref<Collider>> met;
};

}  // namespace windup
