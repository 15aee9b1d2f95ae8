/*
 * Builds the eight reward tiles afresh at each opening, from the shared reward table and the
 * player's last claimed day.
 */
#include "frontend/rewards/daily_reward_panel.h"

#include "core/state/game_manager_all.h"
#include "frontend/rewards/daily_reward_item.h"

namespace windup {

void DailyRewardPanel::OnStart() {
  const GameManagerAll& state = *GameManagerAll::instan;
  if (state.user.day_last != state.toDayOfTheYear) OpenDailyReward();
}

void DailyRewardPanel::OpenDailyReward() {
  const GameManagerAll& state = *GameManagerAll::instan;
  // The size test comes before the loop, which reads entries 0 to 7.
  const bool usable = state.listDailyReward && state.listDailyReward->dailyRewards.size() >= kTiles;
  if (!usable || state.toDayOfTheYear < 0) {
    Log::Info("The daily rewards stay shut: {}", usable ? "the server's day is unknown" : "their table is missing");
    return;
  }
  // Tiles of an earlier opening would otherwise stay beside the new ones and show old marks.
  for (Object* tile : dailyRewardPos->Children()) Destroy(*tile);
  for (int day = 0; day < kTiles; ++day) {
    Object& tile = Instantiate(dailyRewardItemPref, *dailyRewardPos);
    tile.name = fmt::format("Day{}", day + 1);
    tile.GetInChildren<DailyRewardItem>()->Init(state.listDailyReward->dailyRewards[day], state.user.moc_da_nhan);
  }
  dailyRewardPanel->SetActive(true);
}

}  // namespace windup
