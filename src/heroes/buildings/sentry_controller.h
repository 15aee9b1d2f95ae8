#pragma once

#include <vector>

#include "heroes/buildings/staged_building.h"

namespace windup {

class HealthController;

// The Engineer's automatic gun. Its owner picks the target and moves the look point, which is streamed; every client's
// model aims at that point and shoots from its firing animation. The stages are levels 1 and 2, level 3 as it is being
// assembled, and level 3 with its rocket.
class SentryController : public StagedBuilding {
 public:
  static constexpr int kRocketStage = 3;

  void OnCreate() override;
  void BuildCompleted(int index) override;
  void Levl3Completed();
  void Death() override;

  // From a muzzle, along its forward direction. It hurts on the Engineer's client alone.
  void Launch(const Template& projectile, Object& muzzle, float amount);

  // The template

  Ref<Object> target;                   // the look point
  std::vector<Vec3> targetLookArows;    // where it looks when idle, in its own space
  std::vector<Vec3> defaultLookAround;  // where it looks as a level is completed
  Template bulletPrefap;
  Template rocketTemplate;
  Ref<Object> rocketPoint;
  Ref<Object> rocketPref;  // the rocket on the launcher
  Sound rocket;
  Sound scanSound;
  LayerMask targetMask = 0;
  LayerMask obstacleMask = 0;
  float viewRadius = 0;

  // The match

  Ref<HealthController> enemy;
  bool shooting = false;

 private:
  void OnBound() override;
  void StartWork() override;

  Routine Search();
  HealthController* FirstVisibleEnemy() const;
  bool CanSee(Vec3 point) const;

  Routine Aim();
  Routine AimCycle();
  void LookToward(Vec3 point, float rate);
  void SetShooting(bool state);

  Routine FireRockets();
  void ShootRocket();
};

}  // namespace windup
