#pragma once

#include "heroes/health_controller.h"

namespace windup {

class TankController;
class UIOnHealthController;

// The tank's health. Every client applies every hit; the master client's copy decides the death, which wins the match.
class TankHealthController : public HealthController {
 public:
  void OnCreate() override;
  // Unlike a hero's, its bar stays up.
  void OnStart() override {}
  void StartRun() override;
  void TouchDamage(float damage, std::uint8_t otherCharacterID, bool nl) override;
  void TakeDamage(float damage, std::uint8_t otherID, bool nl) override;
  void Death(std::uint8_t killerID) override;

  Template explosion;
  Ref<TankController> tankController;
  Ref<UIOnHealthController> uIOnHealth;

 private:
  bool IsInPlay() const;
  void ShowBar();
};

}  // namespace windup
