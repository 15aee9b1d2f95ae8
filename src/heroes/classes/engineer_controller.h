#pragma once

#include "heroes/buildings/build_kind.h"
#include "heroes/character_controller_m.h"

namespace windup {

class BlueprintController;
class DispenserController;
class FunctionPanelController;
class SentryController;
class TeleportController;

// A wrench that also repairs and upgrades, and a shotgun. His ability opens the build menu, in which each slot has a
// cooldown of its own; a bot's sets a sentry down.
class EngineerController : public CharacterControllerM {
 public:
  void StartRun() override;
  void Fire() override;
  void Shoot() override;
  void _Shoot() override;
  void _EndShoot() override;
  void Ultimate() override;

  // For the build menu. An index is a `BuildKind`.

  bool GetCanBuild(int index) const;
  void SelectABuild(int index);
  void HideBlueprints();
  // Where its blueprint is.
  void Build(int indexToBuild);

  // The template

  Ref<Damage> damageManager;     // the third-person wrench
  Ref<Damage> damageManagerFPS;  // the first-person wrench
  Template bullet2;              // the shotgun's
  PerBuildKind<Ref<BlueprintController>> blueprintControllers;
  LayerMask buildMark = 0;  // what the look at a building can hit

  // What he has standing

  Ref<SentryController> sentry;  // the latest
  Ref<DispenserController> dispenserController;
  Ref<TeleportController> teleportEnter;
  Ref<TeleportController> teleportExit;

 private:
  bool HoldsWrench() const { return currentWeapon == 0; }

  void StartBuilding();
  FunctionPanelController& Menu() const;
  void Erect(BuildKind kind, Vec3 position, Quat rotation);
  void DropSentry();
  Routine CoolDown(BuildKind kind);
  Routine WatchBuildings();
  void DescribeBuildingInSight();

  PerBuildKind<bool> canFunctions{};  // the slot's cooldown is over
};

}  // namespace windup
