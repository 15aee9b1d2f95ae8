#pragma once

#include "platform/world/object.h"

namespace windup {

class Collider;
class HealthController;

// A trigger round a team's flag stand that tells its bots of intruders. Its object is where their carriers run to.
class HomeCTFController : public Component {
 public:
  void OnTriggerEnter(Object& other) override;
  void OnTriggerExit(Object& other) override;
  // Forgets the intruder; whoever is still inside enters anew.
  void ResetCollider();

  int team = 0;
  Ref<Collider> boxCollider;

  Ref<HealthController> enemyAttack;  // the last enemy to come in alive and uncloaked
};

}  // namespace windup
