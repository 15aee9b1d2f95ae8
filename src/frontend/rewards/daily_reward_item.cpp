/*
 * Fills one day's tile and handles its claim. Init derives the marks from the last claimed day and
 * from whether today's claim is used; Recive asks the server, and Answered shows the outcome. The
 * claimed mark itself is the state that IsClaimed reads.
 */
#include "frontend/rewards/daily_reward_item.h"

#include "core/startup/game_asset_manager.h"
#include "core/state/game_manager_all.h"
#include "frontend/home/home_manager.h"
#include "frontend/layout_manager_all.h"

namespace windup {

Sprite DailyRewardItem::IconOf(const Reward& reward) {
  const LayoutManagerAll& layout = *LayoutManagerAll::instan;
  if (reward.iconName.empty()) return layout.goldkey;
  const Sprite picture = GameAssetManager::instan ? GameAssetManager::instan->GetSprite(reward.iconName) : Sprite();
  // The crate stands in while the asset manager is absent or has no such picture.
  return picture ? picture : layout.crate;
}

void DailyRewardItem::Init(Reward newReward, int newMocDaNhan) {
  reward = std::move(newReward);
  mocDaNhan = newMocDaNhan;
  const GameManagerAll& state = *GameManagerAll::instan;
  const bool claimedToday = state.user.day_last == state.toDayOfTheYear;
  txtQuantity->text = fmt::format("{} {}", reward.quantity, reward.name);
  rewardIcon->sprite = IconOf(reward);
  daNhan->SetActive(mocDaNhan >= reward.day);
  // With day 3 claimed last, tile 3 is today's if the claim was made today, otherwise tile 4 is.
  const bool isToday = reward.day == (claimedToday ? mocDaNhan : mocDaNhan + 1);
  today->SetActive(isToday);
  txtDay->text = isToday ? "Today" : fmt::format("Day {}", reward.day);
}

void DailyRewardItem::Recive() {
  if (IsClaimed() || claiming) return;
  GameManagerAll& state = *GameManagerAll::instan;
  if (state.user.day_last != state.toDayOfTheYear) {
    if (reward.day == mocDaNhan + 1) {
      // Set before the request, so a second tap cannot ask twice while the answer is out.
      claiming = true;
      return state.RecieveDailyReward(state.toDayOfTheYear, reward.day, {this, &DailyRewardItem::Answered});
    }
    // Days already behind are ignored silently; later days fall through to the message.
    if (reward.day <= mocDaNhan) return;
  }
  HomeManager::instan->getPanel->Create("Come back in the next days to claim this reward!", IconOf(reward), {}, "OK");
}

void DailyRewardItem::Answered(bool granted) {
  claiming = false;
  if (granted) return daNhan->SetActive(true);
  HomeManager::instan->getPanel->Create("The reward could not be claimed just now. Please try again.",
                                        LayoutManagerAll::instan->warning, {}, "OK");
}

}  // namespace windup
