/*
 * Plays the scene that closes a match: play stops and the camera cuts away at once, and after
 * `timeWait` seconds come the explosion, the outcome and the end.
 */
#include "modes/deploy_rules.h"

#include "core/match/arena_manager.h"

namespace windup {

Routine DeployRules::PlayDeployScene(float timeWait) {
  ArenaManager& arena = *ArenaManager::instan;
  arena.StopPlay();
  arena.CutTo(*camDeploy);
  onDeploy.Emit();

  co_await Seconds(timeWait);
  Instantiate(expolosion, targetBomb->Position(), targetBomb->Rotation());
  onExplosion.Emit();
  arena.PlayOutcome(WinningTeam() == arena.playerTeam);
  arena.BeginEndGame();
}

}  // namespace windup
