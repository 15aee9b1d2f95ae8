#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/obstacles.h"
#include "platform/physics/simulated_body.h"

namespace windup {

// Bullet's world. It holds only the simulated bodies and what lies within their reach, and rests while they all sleep.
class Dynamics {
 public:
  explicit Dynamics(ColliderIndex& index);
  ~Dynamics();

  void Reconsider(RigidBody& body);
  void Step(Vec3 gravity);
  void ShowPoses(float fraction);

 private:
  // Asks the layer matrix anew in every step.
  struct Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  };

  void RebuildChangedBodies();
  void ConnectJoints();
  void WakeThoseDisturbed();
  void GatherObstacles();
  void ReportNewContacts();

  ColliderIndex& index;
  btDefaultCollisionConfiguration configuration;
  Dispatcher dispatcher{&configuration};
  btAxisSweep3 broadphase;  // Bullet's tree would order its pairs by address
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  Obstacles obstacles{world};
  std::vector<std::unique_ptr<SimulatedBody>> bodies;  // ancestors before descendants
  std::vector<Ref<RigidBody>> changed;
  std::set<std::pair<std::uint64_t, std::uint64_t>> touching;
};

}  // namespace windup
