#pragma once

#include "heroes/buildings/staged_building.h"

namespace windup {

// Refills and heals the teammates within its reach. Their hit boxes do that, when they meet its trigger.
class DispenserController : public StagedBuilding {
 public:
  bool Supplies(int heroTeam) const { return IsWorking() && heroTeam == team; }
  // Per physics step, while it supplies.
  float healthToAdd() const;

 private:
  void StartWork() override;
};

}  // namespace windup
