#include "heroes/buildings/staged_health.h"

#include <algorithm>
#include <array>

#include "heroes/buildings/staged_building.h"
#include "heroes/hero.h"

namespace windup {
namespace {

constexpr std::array<float, 5> kHealthByStage = {150, 180, 216, 216, 216};
constexpr float kRepairShare = 0.125f;  // of the wrench's damage

}  // namespace

StagedBuilding& StagedHealth::Controller() const { return *object->Get<StagedBuilding>(); }

void StagedHealth::StartRun() { currentHealth = kHealthByStage[0]; }

float StagedHealth::NextStageHealth() const { return kHealthByStage.at(Controller().stage + 1); }

// The amount tells the wrench from a shot that lands just after he has taken it up.
bool StagedHealth::IsWrenchHit(float damage) const {
  return character->characterController->currentWeapon == 0 && damage == character->characterStat->damage;
}

bool StagedHealth::Mend(float damage) {
  if (!IsWrenchHit(damage)) return false;
  StagedBuilding& staged = Controller();
  if (staged.stage == StagedBuilding::kFirstBuild) {
    staged.BuildsBonus();
    return true;
  }
  if (staged.building) return false;

  currentHealth = std::min(currentHealth + damage * kRepairShare, NextStageHealth());
  if (staged.IsMine() && staged.CanUpgrade() && currentHealth >= NextStageHealth()) staged.Upgrade();
  return true;
}

}  // namespace windup
