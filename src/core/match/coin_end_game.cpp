/*
 * Runs the end of a match, from the payout to the crate offer. CoinEndGameActive works out the
 * coins and credits them after a delay, ShowCoin counts them up on a panel, and _GetCoin closes
 * that panel and makes the offer. WatchAdsReward marks an advert as pending and uses up one try;
 * OkAdsUnVailble gives the try back, while RecievedAds leaves it spent.
 */
#include "core/match/coin_end_game.h"

#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"
#include "core/state/game_manager_all.h"
#include "core/text.h"
#include "frontend/ads_manager.h"
#include "heroes/character.h"
#include "platform/ui/text.h"

namespace windup {
namespace {

constexpr float kCreditDelay = 3;  // seconds
constexpr int kCountSteps = 10;
constexpr float kCountStepTime = 0.1f;

}  // namespace

void CoinEndGame::OnCreate() {
  if (instan) Destroy(*instan->object);
  instan = this;
}

void CoinEndGame::OnStart() {
  txtBtnWatchAdsReward->text = "Watch A video to get a Crate";
  txtConfirmWatchAds->text = "Do you want to Watch A video to get a Crate?";
  txtRecievedDiamond->text = "Take a Crate";
  Current<Adverts>().rewarded.onFailed.Connect(this, [this](const AdError&) {
    // Failures can also arrive when the player has asked for nothing here, so the panel opens only
    // while an advert is pending.
    if (!canWatchAds) FallAdsPanel->SetActive(true);
  });
}

void CoinEndGame::CoinEndGameActive() {
  const GameManagerAll& state = *GameManagerAll::instan;
  if (state.user.ban > 0 || state.IsShowAds()) AdsManager::instan->ShowInterAds();
  const Ref<Character> hero = ArenaManager::instan->playerCharacter;
  // Without a hero the id is -1, which has no record and so earns the least amount.
  coinRecevie = MatchProperties::instance->GetPlayerCharacter(hero ? hero->playerID : -1);
  StartRoutine(WaitCredit());
}

Routine CoinEndGame::WaitCredit() {
  co_await Seconds(kCreditDelay);
  GameManagerAll::instan->AddCoinForMatch(static_cast<int>(coinRecevie));
}

void CoinEndGame::ShowCoin() {
  coinPanel->SetActive(true);
  StartRoutine(CountUp());
}

// There are no coins to collect, but the player still needs the way home.
void CoinEndGame::OnCreditFailed() { ArenaManager::instan->SetupButton(); }

Routine CoinEndGame::CountUp() {
  int shown = ParseInt(txtCoin->text).value_or(0);
  const int target = static_cast<int>(coinRecevie);
  // From 0 to 87 the step is 8, so the eleventh step reaches 88 and the line after the loop puts
  // 87. Gaps below 20 count by ones, which keeps the step from being zero.
  const int step = std::max((target - shown) / kCountSteps, 1);
  while (shown < target) {
    shown += step;
    txtCoin->text = std::to_string(shown);
    co_await Seconds(kCountStepTime);
  }
  txtCoin->text = std::to_string(target);
}

void CoinEndGame::_GetCoin() {
  coinPanel->SetActive(false);
  ArenaManager::instan->SetupButton();
  btnWatchAdsReward->SetActive(HasAdvertsLeft());
  ShowWatchAdsConfirm();
}

bool CoinEndGame::HasAdvertsLeft() const { return numberAdsWatched < GameManagerAll::instan->numberBoxCanGetEndgame; }

void CoinEndGame::ShowWatchAdsConfirm() {
  if (canWatchAds && HasAdvertsLeft()) confirmWatchAdsPanel->SetActive(true);
}

void CoinEndGame::WatchAdsReward() {
  canWatchAds = false;
  ++numberAdsWatched;
  confirmWatchAdsPanel->SetActive(false);
  AdsManager::instan->ShowBoxReward();
}

void CoinEndGame::CancelWardAds() { confirmWatchAdsPanel->SetActive(false); }

void CoinEndGame::OkAdsUnVailble() {
  canWatchAds = true;
  --numberAdsWatched;
  FallAdsPanel->SetActive(false);
}

void CoinEndGame::RecievedAds() {
  canWatchAds = true;
  if (!HasAdvertsLeft()) btnWatchAdsReward->SetActive(false);
  RecievedDiamondPanel->SetActive(false);
}

}  // namespace windup
