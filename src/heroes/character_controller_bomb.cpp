/*
 * Holds two steps of a robot's end of the match: DeplyBoom stops its aiming and starts the fuse in
 * the robots' arena, and DeployEndGame, in the closing scene alone, slows time to three quarters
 * and plays the animation.
 */
#include "core/match/arena_manager.h"
#include "heroes/cameras/tps_look_at.h"
#include "heroes/hero.h"
#include "modes/robots/arena_robots_controller.h"

namespace windup {
namespace {

constexpr float kFuseTime = 5;  // seconds
constexpr float kSlowMotion = 0.75f;

}  // namespace

void CharacterControllerM::DeplyBoom() {
  if (!character->isROBOT || !ArenaRobotsController::instan) return;
  character->tPSLookAt->SetEnabled(false);
  ArenaRobotsController::instan->DeployToEndGame(kFuseTime);
}

void CharacterControllerM::DeployEndGame() {
  if (!character->isROBOT || !ArenaManager::instan->IsInClosingScene()) return;
  Time::SetScale(kSlowMotion);
  CurrentAnimator().SetTrigger("Deploy");
}

}  // namespace windup
