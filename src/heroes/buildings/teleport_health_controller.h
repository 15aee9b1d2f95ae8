#pragma once

#include "heroes/buildings/building_health.h"

namespace windup {

// The health of a teleporter's end, which any hit by its Engineer mends.
class TeleportHealthController : public BuildingHealth {
 public:
  void OnCreate() override;
  void StartRun() override;

 private:
  bool Mend(float damage) override;
};

}  // namespace windup
