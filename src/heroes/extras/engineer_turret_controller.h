#pragma once

#include <vector>

#include "heroes/buildings/building.h"

namespace windup {

class HealthController;

// A simpler turret than the sentry: its top only turns about the vertical, and a trigger on its object finds its
// enemies. It takes hits and dies as any building does; `animators[0]` is its gun's.
class EngineerTurretController : public Building {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Object& other) override;
  void OnTriggerExit(Object& other) override;

  Ref<Object> top;
  Ref<Collider> sphereCollider;  // the trigger
  std::vector<Ref<Object>> shootPoints;
  Template bulletPrefap;
  float damage = 0;
  float speedRotate = 60;  // degrees per second; three times that toward an enemy

 private:
  void RPC_SetupSentry(std::uint8_t characterID);
  void RPC_BuildCompleted(std::uint8_t characterID);
  Routine Watch();
  bool IsOnAim() const;
  void Shoot();

  std::vector<Ref<HealthController>> enemies;
  std::vector<Quat> idleAims;
  Quat aim = kNoRotation;
  std::size_t nextShootPoint = 0;
};

}  // namespace windup
