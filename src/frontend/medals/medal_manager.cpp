/*
 * Animates the score gained in a match along the bar between two medal thresholds. ShowMedal sets
 * up the bar for `currMedalIndex`, and Effect moves it, steps up one rank if the bar fills, and
 * then offers the way home. A player with no next medal skips the screen.
 */
#include "frontend/medals/medal_manager.h"

#include <algorithm>

#include "core/scene_ids.h"
#include "core/state/game_manager_all.h"
#include "frontend/layout_manager_all.h"
#include "platform/world/scenes.h"

namespace windup {
namespace {

constexpr float kPause = 1;  // seconds
constexpr float kFullBar = 0.99f;

bool HasNextRank(int index) {
  // ShowMedal reads the medal at index + 1, so this must hold before it is called. With five
  // thresholds and five medals, index 3 has a next rank and index 4 has none.
  return index + 1 < std::min<int>(GameManagerAll::instan->mocScoreMedals.size(), LayoutManagerAll::kMedalCount);
}

}  // namespace

void MedalManager::OnStart() {
  const GameManagerAll& state = *GameManagerAll::instan;
  currMedalIndex = state.GetMedalIndex(state.oldScore);
  if (!HasNextRank(currMedalIndex)) return GoHome();
  txtGain->text = fmt::format("+{}", state.user.score - state.oldScore);
  ShowMedal();
  StartRoutine(Effect());
}

void MedalManager::ShowMedal() {
  const GameManagerAll& state = *GameManagerAll::instan;
  currentMedal->sprite = LayoutManagerAll::instan->MedalIcon(currMedalIndex);
  txtCurrentMedal->text = LayoutManagerAll::MedalName(currMedalIndex);
  nextMedal->sprite = LayoutManagerAll::instan->MedalIcon(currMedalIndex + 1);
  txtNextMedal->text = LayoutManagerAll::MedalName(currMedalIndex + 1);

  rankStart = currMedalIndex == 0 ? 0 : state.mocScoreMedals[currMedalIndex - 1];
  rankEnd = state.mocScoreMedals[currMedalIndex];
  // At least 1, so that equal thresholds cannot divide by zero. With thresholds 100 and 200, a
  // score going from 150 to 250 starts the bar at 0.5 and aims at 1.5.
  const float span = std::max(1, rankEnd - rankStart);
  newProcess = (state.user.score - rankStart) / span;
  SetBar((state.oldScore - rankStart) / span);
}

void MedalManager::SetBar(float fraction) {
  proccess->SetValue(fraction);
  txtScore->text = fmt::format("{} / {}", rankStart + std::lround(Clamp01(fraction) * (rankEnd - rankStart)), rankEnd);
}

Routine MedalManager::MoveBar(float speed) {
  // A target past 1 ends the loop at 0.99, and the last SetBar settles the bar. A target below the
  // current value skips the loop and jumps there.
  while (proccess->Value() < std::min(newProcess, kFullBar)) {
    co_await NextFrame();
    SetBar(std::min(newProcess, proccess->Value() + speed * Time::Delta()));
  }
  SetBar(newProcess);
}

Routine MedalManager::Effect() {
  co_await Seconds(kPause);
  audioSource->PlayOnce(loadProcessClip);
  // Covers the whole distance in `step` seconds: from 0.5 to 1.5 in 1.5 seconds is about 0.67 a
  // second.
  const float speed = (newProcess - proccess->Value()) / step;
  co_await MoveBar(speed);
  if (newProcess < 1 || !HasNextRank(currMedalIndex + 1)) co_return goHomeBtn->SetActive(true);

  // With the old score on the threshold just passed, ShowMedal starts the next bar at 0.
  GameManagerAll::instan->oldScore = rankEnd;
  ++currMedalIndex;
  ShowMedal();
  co_await MoveBar(speed);
  co_await Seconds(kPause);
  newMedal->sprite = currentMedal->sprite;
  txtNewMedal->text = txtCurrentMedal->text;
  newMedalPanel->SetActive(true);
  audioSource->PlayOnce(rankUpClip);
}

void MedalManager::TurnOfNewMedalPanel() {
  newMedalPanel->SetActive(false);
  goHomeBtn->SetActive(true);
}

void MedalManager::GoHome() {
  loadingPanel->SetActive(true);
  Current<Scenes>().Load(kHomeScene);
}

}  // namespace windup
