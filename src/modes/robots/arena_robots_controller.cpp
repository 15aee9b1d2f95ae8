/*
 * Runs the co-op match as a single coroutine timed from the start of the battle. `StartBattle`
 * creates the carrier and starts it; the coroutine then waits for each moment in turn, and
 * whichever client is the master by then acts and sends the matching call. The flags set along the
 * way are what the display and the other parts of the mode go by. The two ends, `DeployToEndGame`
 * and `Win`, both test `endGame` first, so a decided match is left alone.
 */
#include "modes/robots/arena_robots_controller.h"

#include "bots/ai_robot_controller.h"
#include "core/match/arena_manager.h"
#include "core/net/arena_rpc_functions.h"
#include "heroes/character.h"
#include "modes/robots/bomb_robots_controller.h"
#include "modes/robots/tank_controller.h"
#include "platform/animation/animator.h"
#include "platform/realtime/realtime.h"

namespace windup {
namespace {

// Slots count from 0, so this is the one right after the first `kTeamSize`.
constexpr int kCarrierSlot = kTeamSize;
constexpr int kCarrierID = 10;

// Seconds from the start of the battle.
constexpr float kCarrierSetsOff = 15;
constexpr float kBombInPlay = 20;
constexpr float kRespawnsStop = 100;
constexpr float kFirstWarning = 120;
constexpr float kSecondWarning = 125;
constexpr float kTankStarts = 128;
constexpr float kDoorOpens = 130;

bool IsMaster() { return Current<Realtime>().IsMaster(); }

}  // namespace

void ArenaRobotsController::OnCreate() {
  // An earlier instance goes together with its object, and `instan` then refers to the new one.
  if (instan) Destroy(*instan->object);
  instan = this;
  bombController = bomb->Get<BombRobotsController>();
}

// Until `Win` is called the answer is blue, so a match that ends in another way goes to the
// robots.
std::optional<int> ArenaRobotsController::WinningTeam() const { return win ? kRedTeam : kBlueTeam; }

void ArenaRobotsController::StartBattle() {
  ArenaManager& arena = *ArenaManager::instan;
  const Object& place = arena.tranformTeams[kBlueTeam]->Child(0);
  arena.aiMineSpawns.emplace_back(
      arena.CreateBot(kRobotBrain, Random::Pick(allRobots), place, kBlueTeam, kCarrierSlot, kCarrierID));
  StartBoom();
  ArenaRPC_Functions::instance->SendStartTimeLine();
}

void ArenaRobotsController::StartBoom() {
  // Only the first call gets through, so the timeline can't run twice on one client.
  if (!std::exchange(timelineStarted, true)) StartRoutine(WaitStartBomb());
}

Routine ArenaRobotsController::WaitStartBomb() {
  const ArenaManager& arena = *ArenaManager::instan;
  ArenaRPC_Functions& calls = *ArenaRPC_Functions::instance;
  // Each wait is worked out from the common start, so that delays don't add up: with a start at 50
  // and the clock at 66, `at(20)` waits 4 seconds.
  const auto at = [start = Time::Now()](float seconds) { return Seconds(start + seconds - Time::Now()); };
  spawnRobot = true;

  co_await at(kCarrierSetsOff);
  // The master is asked for anew at each step, since it may have changed during the wait. The
  // carrier has a routine of its own, because waiting for it here would hold up the timeline.
  if (IsMaster()) StartRoutine(SendOffCarrier());

  co_await at(kBombInPlay);
  // The assignment within the argument sets the flag on this client and sends the same value.
  if (IsMaster()) calls.SendSetSatrtBoom(startBomb = true);

  co_await at(kRespawnsStop);
  if (IsMaster()) OrderRespawns(false);

  co_await at(kFirstWarning);
  if (IsMaster()) OrderWarning(ArenaManager::kTenSeconds);

  co_await at(kSecondWarning);
  // Once the match is over, robots must not come back nor the tank set off, so the timeline ends
  // here.
  if (arena.endGame) co_return;
  if (IsMaster()) {
    OrderRespawns(true);
    OrderWarning(ArenaManager::kFiveSeconds);
  }

  co_await at(kTankStarts);
  if (arena.endGame) co_return;
  if (IsMaster()) {
    calls.SendStartTank();
    StartTank();
  }

  co_await at(kDoorOpens);
  if (IsMaster() && !arena.endGame) {
    calls.SendTankGo();
    TankGo();
  }
}

// The carrier is looked up in its slot, where every client has it, and not only the one that created it.
Routine ArenaRobotsController::SendOffCarrier() {
  const auto aiHolderBomb = ArenaManager::instan->aIInteams[kBlueTeam].aIControllerBases[kCarrierSlot];
  // A dead carrier is waited for until it lives again. An empty reference ends the wait too, and
  // the bomb is then dropped below.
  co_await Until([&] { return !aiHolderBomb || !aiHolderBomb->character || !aiHolderBomb->character->death; });
  AIRobotController* carrier = aiHolderBomb.As<AIRobotController>();
  // Without it the bomb is any robot's to take.
  if (!carrier || !carrier->character) co_return bombController->Drop();
  carrier->StartBattle();
  carrier->PickupBomb();
}

void ArenaRobotsController::OrderRespawns(bool allowed) {
  spawnRobot = allowed;
  ArenaRPC_Functions::instance->SendSetSpawnBot(allowed);
}

void ArenaRobotsController::OrderWarning(int clip) {
  ArenaManager::instan->PlayAudio(clip);
  ArenaRPC_Functions::instance->SendPlayAudio(clip);
}

void ArenaRobotsController::StartTank() {
  // A deploy that crossed the master's call has its scene to play.
  if (ArenaManager::instan->endGame) return;
  if (bombController->holder) bombController->holder->DropBomb();
  bomb->SetActive(false);
  startBomb = false;
  tank->StartTank();
}

void ArenaRobotsController::TankGo() {
  ArenaManager::instan->PlayAudio(ArenaManager::kBattleStarts);
  doorTank->SetTrigger("Start");
  startedTank = true;
}

void ArenaRobotsController::DeployToEndGame(float timeWait) {
  // A deploy that comes after `Win` must not start its scene over a finished match.
  if (!ArenaManager::instan->endGame) StartRoutine(PlayDeployScene(timeWait));
}

void ArenaRobotsController::Win() {
  ArenaManager& arena = *ArenaManager::instan;
  if (arena.endGame) return;
  // This is set before the end of the match begins, so that `WinningTeam` already answers red by
  // then.
  win = true;
  arena.PlayOutcome(true);
  arena.BeginEndGame();
}

}  // namespace windup
