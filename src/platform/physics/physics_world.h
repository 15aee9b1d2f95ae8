#pragma once

#include <array>
#include <memory>

#include "platform/physics/collider_index.h"
#include "platform/physics/trigger_tracker.h"
#include "platform/world/system.h"

namespace windup {

class Dynamics;

// A runtime's colliders, triggers and rigid bodies. Game code reaches it through physics.h and the components.
class PhysicsWorld : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void StepPhysics() override;
  // The first phase after the frame's physics steps.
  void ReadInput() override;

  // Whether the body is simulated, or what it is made of, has changed.
  void Reconsider(RigidBody& body);

  ColliderIndex index;
  std::array<LayerMask, kLayerCount> layersMet;
  Vec3 gravity{0, -20, 0};

 private:
  TriggerTracker triggers;
  std::unique_ptr<Dynamics> dynamics;  // from the first simulated body on
};

}  // namespace windup
