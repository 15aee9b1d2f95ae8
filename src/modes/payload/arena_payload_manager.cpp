/*
 * Ties the payload match to the arena's events and watches the cart. At the start the master
 * client releases the cart; every client draws the arrow and the progress in each update, while
 * the master also measures the distance to the target and calls `Deploy`. `teamWin` begins with
 * the defenders and `Deploy` turns it, so a match that ends without one stays theirs.
 */
#include "modes/payload/arena_payload_manager.h"

#include "core/match/arena_manager.h"
#include "core/net/arena_rpc_functions.h"
#include "heroes/character.h"
#include "modes/direction_arrow.h"
#include "modes/rail/coasterfollower_adv.h"
#include "platform/realtime/realtime.h"
#include "platform/ui/image.h"

namespace windup {
namespace {

constexpr float kDeploySpeed = 0.05f;  // units per physics step
constexpr float kFuseTime = 5;         // seconds

}  // namespace

void ArenaPayloadManager::OnCreate() {
  instan = this;
  ArenaManager& arena = *ArenaManager::instan;
  arena.OnGameStarted.Connect(this, &ArenaPayloadManager::StartBattle);
  arena.OnSpawnCharacter.Connect(this, [this](Character& hero) { SetCharacter(*hero.object); });
}

void ArenaPayloadManager::StartBattle() {
  if (Current<Realtime>().IsMaster()) coasterfollowerAdv->canMove = true;
}

void ArenaPayloadManager::OnUpdate() {
  // There is no hero to point from until one has spawned.
  if (player) PointArrow(*direcValies, *player, bomb->Position());
  progressFill->fillAmount = coasterfollowerAdv->Progress();

  if (!Current<Realtime>().IsMaster() || ArenaManager::instan->endGame) return;
  if (Distance(bomb->Position(), targetBomb->Position()) < kDeployDistance) {
    // The cart crawls on at this speed: once `deployed` is set, `BombCartController` no longer
    // writes its own.
    coasterfollowerAdv->speedFactor = kDeploySpeed;
    Deploy();
  }
}

void ArenaPayloadManager::Deploy() {
  if (deployed || ArenaManager::instan->endGame) return;
  // Other clients can run this too without sending the call again.
  if (Current<Realtime>().IsMaster()) ArenaRPC_Functions::instance->SendDeployPayload();
  deployed = true;
  teamWin = kAttackers;
  StartRoutine(PlayDeployScene(kFuseTime));
}

}  // namespace windup
