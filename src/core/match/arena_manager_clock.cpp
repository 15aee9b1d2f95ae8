/*
 * Runs a match's time, from the wait before the battle to the order that ends it. Clients count
 * for themselves, but the master client gives the orders to start and to end, and whoever succeeds
 * it takes over an order still due. StartBattle launches both CountTime, which updates the display
 * and the respawn wait, and WaitOutTimeEndGame, which ends the match here if nothing else has. The
 * flags startedGame and endGame stop the routines and keep a repeated order from acting twice.
 */
#include <algorithm>

#include "bots/ai_controller_base.h"
#include "core/match/arena_manager.h"
#include "core/match/home_conrtoller.h"
#include "core/match/mode_rules.h"
#include "core/match/time_counter.h"
#include "core/net/arena_rpc_functions.h"
#include "core/state/game_manager_all.h"
#include "core/text.h"
#include "heroes/hero.h"
#include "heroes/hud/gui_controller.h"
#include "platform/realtime/realtime.h"
#include "platform/ui/text.h"

namespace windup {
namespace {

constexpr int kHardStopDelay = 10;  // seconds after the match's length
constexpr int kRespawnGrowth = 15;  // seconds added to the respawn wait over a whole match
constexpr int kPulsingSeconds = 9;
constexpr float kLongPause = 5;  // seconds; a shorter one still counts as paused

}  // namespace

Routine ArenaManager::WaitBattleCountDown() {
  while (timeWaitBattle > 0 && !startedGame) {
    if (timeWaitBattle == 10) PlayAudio(kTenSeconds);
    if (timeWaitBattle == 5) PlayAudio(kFiveSeconds);
    gUIController->txtTime->text = fmt::format("start in {}s", timeWaitBattle);
    --timeWaitBattle;
    // Sent after the decrement, so the others receive the number that is due to be shown next.
    if (Current<Realtime>().IsMaster()) ArenaRPC_Functions::instance->SyncWaitTimer(timeWaitBattle);
    co_await Seconds(1);
  }
  PlayAudio(kBattleStarts);

  // If the master client leaves without having started the battle, its successor does.
  co_await Until([this] { return startedGame || Current<Realtime>().IsMaster(); });
  if (!startedGame) OrderBattle();
}

void ArenaManager::OrderBattle() {
  ArenaRPC_Functions::instance->SendStartBattle();
  StartBattle();
  if (rules) rules->OnBattleOrdered();
}

void ArenaManager::StartBattle() {
  // The order can come from OrderBattle or from the network; whichever is second finds the flag
  // set and does nothing.
  if (std::exchange(startedGame, true)) return;
  TimeCounter::instan->StartCountTime();
  timeOfMatch = GameManagerAll::instan->matchTime.at(static_cast<int>(gameMode));
  // Read after the counter has been started, as CountTime and OnPause measure the battle from this
  // moment.
  startTime = TimeCounter::instan->GetTime();

  for (const Ref<AIControllerBase>& bot : aiMineSpawns) {
    if (bot && bot->character) bot->StartBattle();
  }
  if (playerCharacter) playerCharacter->characterController->StartBattle();
  for (const Ref<HomeConrtoller>& base : homeConrtollers) base->Open();
  // Comes after startedGame is set, which makes PlayMusic choose the match music over the bases'
  // tune. A hero that spawns later gets its music from SpawnPlayer.
  if (playerCharacter) PlayMusic();

  StartRoutine(CountTime());
  StartRoutine(WaitOutTimeEndGame(static_cast<float>(timeOfMatch) + kHardStopDelay));
  OnGameStarted.Emit();
}

void ArenaManager::OnPause(bool isPaused) {
  if (!startedGame || endGame) return;
  const float now = TimeCounter::instan->GetTime();
  if (isPaused) {
    paused = true;
    t1 = now;
    timeBefore = now - startTime;
  } else if (now - t1 > kLongPause) {
    paused = false;
  }
}

Routine ArenaManager::CountTime() {
  while (!endGame) {
    co_await Seconds(1);
    currentTime = TimeCounter::instan->GetTime() - startTime - Time::Delta();
    const int remaining = std::max(timeOfMatch, 0) - static_cast<int>(currentTime);
    const float progress = timeOfMatch > 0 ? Clamp01(currentTime / timeOfMatch) : 1;
    // Halfway through a match, a base of 10 seconds becomes 17: 0.5 * 15 = 7.5, cut to 7, plus 10.
    // A match without a length counts as complete at the first tick.
    maxTimeRespawn = static_cast<int>(progress * kRespawnGrowth) + startTimeRespawn;
    if (remaining <= 0) co_return co_await TimeOut();

    gUIController->txtTime->text = ClockText(remaining);
    if (remaining <= kPulsingSeconds) timeAnimator->SetTrigger("Action");
    // Two ticks can fall within the same whole second, so the flag keeps the clip from playing
    // twice.
    if (remaining == 5 && !std::exchange(playEndgameAudio, true)) PlayAudio(kFiveSeconds);
  }
}

Routine ArenaManager::TimeOut() {
  if (gameMode == ArenaMode::Payload || gameMode == ArenaMode::KingOfTheHill) {
    PlayOutcome(rules->WinningTeam() == playerTeam);
  } else if (gameMode != ArenaMode::Impostor) {
    PlayAudioByScore();
  }
  gUIController->txtTime->text = ClockText(0);

  // As at the start, a successor does what the master client has left undone.
  co_await Until([this] { return endGame || Current<Realtime>().IsMaster(); });
  // The match may have been ended during the wait, by the master's order or by WaitOutTimeEndGame;
  // sending a further order would then be pointless.
  if (endGame) co_return;
  ArenaRPC_Functions::instance->SendEndGame();
  BeginEndGame();
}

Routine ArenaManager::WaitOutTimeEndGame(float seconds) {
  co_await Seconds(seconds);
  if (!endGame) BeginEndGame();
}

void ArenaManager::PlayMusic() {
  const bool on = !gUIController->offMusic;
  const bool baseTune = !startedGame && std::ranges::any_of(homeConrtollers, [](const Ref<HomeConrtoller>& base) {
    return static_cast<bool>(base->music);
  });
  for (const Ref<HomeConrtoller>& base : homeConrtollers) SetActive(base->music, on && baseTune);
  if (on && !baseTune) {
    audioSource->Play();
  } else {
    audioSource->StopClip();
  }
}

void ArenaManager::StopMusic() {
  audioSource->Stop();
  for (const Ref<HomeConrtoller>& base : homeConrtollers) SetActive(base->music, false);
}

void ArenaManager::PlayAudio(int clip) {
  if (!endGame) audioSource->PlayOnce(audioClips.at(clip));
}

}  // namespace windup
