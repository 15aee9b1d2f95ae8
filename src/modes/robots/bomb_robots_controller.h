#pragma once

#include "platform/world/engine.h"

namespace windup {

class AIRobotController;
class Collider;
class RigidBody;

// The robots' bomb. It lies untouchable until the carrier is given it; once dropped, it goes to the first living robot
// that touches it on the master client.
class BombRobotsController : public Component {
 public:
  enum State { kFree, kCarried };

  void OnStart() override;
  void OnTriggerEnter(Object& other) override;

  void Pickuped(AIRobotController& ai);
  void Drop();

  Ref<RigidBody> m_body;
  Ref<Collider> sp;  // the trigger by which it is picked up

  State state = kFree;
  Ref<AIRobotController> holder;

 private:
  void SetLoose(bool loose);
};

}  // namespace windup
