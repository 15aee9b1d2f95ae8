#pragma once

#include <btBulletCollisionCommon.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/physics/collider_index.h"
#include "platform/physics/participant.h"

namespace windup {

// The solid colliders that stand in Bullet's world as immovable objects: only those within reach of a simulated body.
class Obstacles {
 public:
  explicit Obstacles(btCollisionWorld& world) : world(world) {}
  ~Obstacles() { Gather({}); }

  // Catches up with those that have moved or gone, and returns where they were.
  std::vector<btDbvtVolume> Refresh();
  // Adds the volumes that are new, and drops the obstacles that are not among them.
  void Gather(const std::vector<Volume*>& volumes);

 private:
  struct Obstacle {
    Participant participant;
    std::shared_ptr<btCollisionShape> geometry;
    btCollisionObject object;
    bool wanted = true;
  };

  void Add(const Volume& volume);
  void DropUnwanted();

  btCollisionWorld& world;
  std::map<std::uint64_t, Obstacle> bySpell;
};

}  // namespace windup
