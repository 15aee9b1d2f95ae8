#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/navigation/nav_route.h"
#include "platform/world/component.h"

namespace windup {

// Walks its object, whose origin is at its feet, to a destination over the navigation mesh, after the frame's updates
// and routines. `SetEnabled(false)` leaves the object alone, and forgets the destination and any `Stop`.
// Game code may move the object at any time: the agent goes on from there. In a frame in which game code turns the
// object, the agent does not.
class NavAgent : public Component {
 public:
  float speed = 10;             // units a second
  float acceleration = 60;      // units a second, each second
  float turnSpeed = 540;        // degrees a second, towards where it walks
  float stoppingDistance = 0;   // it stands once the way that is left is this short
  float radius = 1.1f;          // of the room that it wants among other agents
  bool roundObstacles = false;  // it gives the obstacles the same room

  // Live, and on or near a navigation mesh.
  bool IsOnMesh();
  // Heads for the nearest point of the mesh; cheap enough for every frame. Off the mesh it does nothing and is false.
  bool SetDestination(Vec3 point);
  // That nearest point; without a destination, where the object is.
  Vec3 Destination() const;

  // Stands still, and keeps the destination for `Resume`.
  void Stop() { stopped = true; }
  void Resume() { stopped = false; }
  bool IsStopped() const { return stopped; }

  // Units a second over the ground; exactly zero while it stands.
  Vec3 Velocity() const { return velocity; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;

  // `crowd` holds the places of all live agents, this one's at `self`.
  void Steer(std::span<const Vec3> crowd, size_t self);
  void Relocate();
  Vec3 WantedVelocity();
  Vec3 Avoidance(std::span<const Vec3> crowd, size_t self, Vec3 wanted) const;
  void Turn(Vec3 direction);

  std::shared_ptr<const NavMesh> mesh;
  std::optional<NavRoute> route;  // none off the mesh
  std::optional<NavPoint> goal;
  Vec3 askedFor{0};
  Vec3 velocity{0};
  Vec3 leftAt{0};  // the object's pose as the agent last left it
  Quat leftFacing{1, 0, 0, 0};
  float untilShortcut = 0;  // seconds
  bool stopped = false;
};

}  // namespace windup
