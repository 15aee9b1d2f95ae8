#pragma once

#include "heroes/buildings/building_health.h"

namespace windup {

class StagedBuilding;

// The health of a sentry or a dispenser. The wrench repairs it up to the next level's health, which upgrades it.
class StagedHealth : public BuildingHealth {
 public:
  void StartRun() override;
  // As far as the wrench can raise it at this stage.
  float NextStageHealth() const;

 private:
  bool Mend(float damage) override;
  bool IsWrenchHit(float damage) const;
  StagedBuilding& Controller() const;
};

using TurretHealthController = StagedHealth;
using DispenserHealth = StagedHealth;

}  // namespace windup
