/*
 * Ends the match for this client and takes it out of the room, either to the medal scene after a
 * result or to the home scene after quitting. BeginEndGame halts play through StopPlay and shows
 * the result; SetupButton and ConfirmQuitGame disconnect and then wait until the connection is
 * really gone before going on. OnSwitchMaster serves a match still in progress, when the role of
 * master client passes on.
 */
#include "bots/ai_controller_base.h"
#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"
#include "core/scene_ids.h"
#include "core/state/game_manager_all.h"
#include "frontend/ads_manager.h"
#include "heroes/hero.h"
#include "heroes/hud/gui_controller.h"
#include "platform/realtime/realtime.h"
#include "platform/render/camera.h"
#include "platform/world/scenes.h"

namespace windup {
namespace {

constexpr float kEndClipVolume = 0.75f;

Routine WaitUntilDisconnected(float atLeastSeconds) {
  // Both conditions must hold: with a minimum of 1 second, a disconnection after 0.4 seconds still
  // waits the full second, and one after 2.5 seconds is waited for.
  co_await Seconds(atLeastSeconds);
  co_await Until([] { return !Current<Realtime>().IsConnected(); });
}

}  // namespace

void ArenaManager::BeginEndGame() {
  // Not `endGame`, which some modes set ahead of their closing scene.
  if (std::exchange(endSequenceBegun, true)) return;
  if (!gUIController->offMusic && gameMode != ArenaMode::Impostor) {
    // Played on the source directly, because PlayAudio is silent once a closing scene has set
    // endGame.
    audioSource->PlayOnce(audioClips[kEndOfMatch], kEndClipVolume);
  }
  StopPlay();
  Time::SetScale(1);
  gUIController->ShowResultEndGame();
}

void ArenaManager::StopPlay() {
  // Set before anything is halted: it also ends CountTime's loop and silences PlayAudio.
  endGame = true;
  for (const Ref<AIControllerBase>& bot : aiMineSpawns) {
    if (bot) bot->EndGame();
  }
  for (const Ref<Character>& character : MatchProperties::instance->characters) {
    if (character) character->characterMovement->EndGame();
  }
}

void ArenaManager::PlayAudioByScore() {
  const MatchProperties& board = *MatchProperties::instance;
  // A draw counts as won, for both teams.
  PlayOutcome(board.GetTeamScore(playerTeam) >= board.GetTeamScore(EnemyOf(playerTeam)));
}

void ArenaManager::PlayOutcome(bool won) { audioSource->PlayOnce(won ? victory : lose); }

void ArenaManager::OnSwitchMaster() {
  if (endGame) return;
  for (const AIInteam& team : aIInteams) {
    for (const Ref<AIControllerBase>& bot : team.aIControllerBases) {
      if (bot) bot->OnSwitchMaster();
    }
  }
  for (const Ref<Character>& hero : MatchProperties::instance->characters) {
    // Picks out a player's hero that this client now owns though it is neither a bot nor its own
    // hero, and which nobody here steers.
    if (hero && hero->IsMine() && !hero->IsBot() && !hero->IsLocalPlayer()) hero->StandStill();
  }
}

void ArenaManager::SetupButton() {
  // The result needs a picture behind it, so the first security camera steps in if no main camera
  // is left.
  if (!Camera::Main()) ShowSecurityCamera(0);
  LeaveRoom();
  StartRoutine(WaitShowHomeButton());
}

void ArenaManager::LeaveRoom() { Current<Realtime>().Disconnect(); }

Routine ArenaManager::WaitShowHomeButton() {
  co_await WaitUntilDisconnected(1);
  gUIController->goHomeButton->SetActive(true);
}

void ArenaManager::_GoHome() {
  // The advert button brings this one up without the coins having been collected.
  LeaveRoom();
  loadingPanel->SetActive(true);
  Current<Scenes>().Load(kMedalScene);
}

void ArenaManager::QuitGame() {
  Current<Realtime>().SetFollowsLevel(false);
  confirmQuitGamePanel->SetActive(true);
}

void ArenaManager::CancelQuitGame() { confirmQuitGamePanel->SetActive(false); }

void ArenaManager::ConfirmQuitGame() {
  LeaveRoom();
  loadingPanel->SetActive(true);
  if (GameManagerAll::instan->IsShowAds()) AdsManager::instan->ShowInterAds();
  StartRoutine(WaitQuitGame());
}

Routine ArenaManager::WaitQuitGame() {
  co_await WaitUntilDisconnected(3);
  QuitGameAndGoHome();
}

void ArenaManager::QuitGameAndGoHome() {
  loadingPanel->SetActive(true);
  // Quitting bypasses BeginEndGame, so the time scale is restored here before the next scene
  // loads.
  Time::SetScale(1);
  Current<Scenes>().Load(kHomeScene);
}

}  // namespace windup
