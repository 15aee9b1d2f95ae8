/*
 * Shows the player's balances and animates their changes. The add and subtract methods each start
 * a Count routine, which moves the number on display towards the balance it was given; the
 * display's own text is the record of how far it has got. The offer of gold keys for a video is
 * here too, limited by a counter that lives as long as this component.
 */
#include <algorithm>

#include "core/state/game_manager_all.h"
#include "core/text.h"
#include "frontend/ads_manager.h"
#include "frontend/home/home_manager.h"
#include "frontend/layout_manager_all.h"
#include "frontend/shop/shop_manager.h"
#include "platform/audio/audio.h"

namespace windup {
namespace {

constexpr int kUpward = 1;
constexpr int kDownward = -1;
constexpr int kTicksUp = 20;
constexpr int kTicksDown = 15;
constexpr float kTick = 0.1f;  // seconds

const User& Player() { return GameManagerAll::instan->user; }

}  // namespace

void HomeManager::UpdateCurrency() {
  txtCoin->text = std::to_string(Player().coin);
  txtDiamond->text = std::to_string(Player().diamond);
  txtNumbreBox->text = std::to_string(Player().box);
}

// The user's balance must already be the new one when these four are called, because Count
// receives it by value and does not read it again.
void HomeManager::AddCoinHome() { StartRoutine(Count(txtCoin, Player().coin, kUpward, kTicksUp)); }
void HomeManager::AddDiamond() { StartRoutine(Count(txtDiamond, Player().diamond, kUpward, kTicksUp)); }
void HomeManager::SubCoin() { StartRoutine(Count(txtCoin, Player().coin, kDownward, kTicksDown)); }
void HomeManager::SubDiamond() { StartRoutine(Count(txtDiamond, Player().diamond, kDownward, kTicksDown)); }

Routine HomeManager::Count(Ref<Text> display, int balance, int direction, int ticks) {
  // Text that is not a number counts as the balance itself, so there is nothing to animate.
  int shown = ParseInt(display->text).value_or(balance);
  // From 100 to 250 in 20 ticks the step is 150 / 20 = 7. The 22nd step shows 254, and the last
  // line of the method then puts 250.
  const int step = std::max(1, (balance - shown) * direction / ticks);
  // Multiplying by the direction makes the distance left positive both ways. If the balance lies
  // the other way, the loop is skipped and the balance appears at once.
  while ((balance - shown) * direction > 0) {
    shown += step * direction;
    display->text = std::to_string(shown);
    Audio::Play(countSound);
    co_await Seconds(kTick);
    // A newer balance has been put there since.
    if (display->text != std::to_string(shown)) co_return;
  }
  display->text = std::to_string(balance);
}

void HomeManager::ShowCompletePanel(std::string title, NoticeCase noticeCase) {
  const LayoutManagerAll& layout = *LayoutManagerAll::instan;
  Callback<> countUp;
  // A case that is neither of these two leaves the callback empty.
  if (noticeCase == kIronKeysCase) countUp = {this, &HomeManager::AddCoinHome};
  if (noticeCase == kGoldKeysCase) countUp = {this, &HomeManager::AddDiamond};
  getPanel->Create(std::move(title), noticeCase == kIronKeysCase ? layout.ironKey : layout.goldkey, countUp);
}

void HomeManager::_GetMoreCoin() {
  const GameManagerAll& state = *GameManagerAll::instan;
  const LayoutManagerAll& layout = *LayoutManagerAll::instan;
  if (numberAdsWatched > state.maxAdsSpin) {
    getPanel->Create("Let's play a few matches to continue watch more videos", layout.warning, {}, "OK");
  } else {
    ConfirmPanel->Create(fmt::format("Watch a video and get {} Gold Keys?", state.diamondPerAdsInHome), layout.goldkey,
                         {this, &HomeManager::_YesWatchAds});
  }
  SetActive(ShopManager::instan->notEnoughPanel, false);
}

void HomeManager::_YesWatchAds() {
  if (numberAdsWatched > GameManagerAll::instan->maxAdsSpin) return;
  // The advert counts when it is requested, whether or not it is watched to the end.
  ++numberAdsWatched;
  AdsManager::instan->ShowGoldKeyReward();
  SetActive(ShopManager::instan->hidePanel, false);
}

}  // namespace windup
