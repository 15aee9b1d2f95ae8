#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/realtime/net_view.h"
#include "platform/world/engine.h"

namespace windup {

class AIRunAround;
class BotMovement;
class Character;
class FieldOfView;
class HealthController;
class NavAgent;

// The brain of one bot. A bot is two network objects: the brain's, which walks, and the hero that rides on it. Only the
// client that owns the brain drives it. This base creates and binds the hero, wanders before the battle, and holds the
// steps from which each mode's brain builds its loops.
class AIControllerBase : public Component {
 public:
  void OnCreate() override;

  // On the client that has just created the brain.
  void CreateCharacter(const Template& hero, std::uint8_t index, std::uint8_t team, std::uint8_t id, int viewID);
  // On every client.
  void SetUpAi(int team, Character& hero);
  // Takes the bot over if its hero has passed to this client. Taken during the battle, it fights again only after its
  // next respawn.
  void OnSwitchMaster();

  virtual void StartBattle();
  virtual void Death() {}
  virtual void Relive() {}
  virtual void EndGame();
  void UpdateSpeed(float speed);

  bool IsMine() const { return netView->IsMine(); }

  Ref<NetView> netView;
  Ref<NavAgent> agent;
  Ref<BotMovement> botMoment;
  Ref<FieldOfView> fieldOfView;
  Ref<Character> character;
  bool cameraOnThis = false;  // its next death moves a dead player's view on

 protected:
  static constexpr float kStoppingShare = 0.85f;  // of the attack range

  // Replaces the behaviour loop that is running. A loop that calls this must return right after.
  void Behave(Routine loop);
  // The loop that a bot starts with after a respawn.
  virtual Routine Moment() = 0;

  // The hero lives and the match goes on.
  bool CanAct() const;
  void MovementStep();
  bool HasArrived() const;
  // Off the navigation mesh (in the air, or thrown clear of it) the agent cannot be steered: this looks again every
  // `step` seconds until it is back.
  Routine UntilOnMesh(float step);
  void GoToPatrolPoint();
  bool IsInAttackRange(Vec3 point) const;
  // Aims at the enemy in sight if that is in range; true if it did.
  bool AimCheck();
  // One frame of a fight: close in, sidestep, fire when in range, use the ability.
  void Engage(HealthController& enemy, float extraReach = 0);
  void Disengage();
  void StopStrafing();
  void UseAbility();

  // An Engineer whose time has come.
  bool MayBuild() const;
  void RestartBuildTimer();
  // Builds a sentry gun, and takes up the shotgun again.
  Routine EngineerUltimate();
  void FinishBuilding();

  bool IsEngineer() const;

  // The parts of `Death` and `Relive` that all brains share. False where the bot is not this client's to drive.
  bool LieDown();
  bool GetUp();

  Ref<Object> path;  // parent of the patrol points
  Ref<AIRunAround> aIRunAround;
  Vec3 defaultPos = kZero;
  float defaultSpeedAI = 0;
  bool isAttack = false;  // the fight loop runs
  bool engineerCanBuild = false;

 private:
  std::string DrawFreeName() const;
  void MaybeWear(std::string_view itemClass, const std::string& tag);
  static Routine FromNextFrame(Routine loop);
  Routine WaitMatch();
  void GoToSpawnPoint();
  Routine WaitCanBuild();
  void SetDriven(bool driven);
  Routine Walk();

  RoutineHandle behaviour;
  RoutineHandle waitEngineer;
};

}  // namespace windup
