#include "core/match/coin_end_game.h"
#include "core/state/backend_log.h"
#include "core/state/game_manager_all.h"
#include "frontend/home/home_manager.h"
#include "platform/backend/backend_client.h"

namespace windup {

bool GameManagerAll::IsAdvertRewardThrottled() const { return Time::Now() < lastTimeAdd + timeAds + 1; }

void GameManagerAll::AddCoinForMatch(int coinNumber) {
  const auto granted = [this, coinNumber](const protocol::ScriptResult&) {
    user.coin += coinNumber;
    user.score += coinNumber;
    if (CoinEndGame::instan) CoinEndGame::instan->ShowCoin();
  };
  const auto failed = [](const protocol::BackendError& error) {
    LogBackendError(error);
    if (CoinEndGame::instan) CoinEndGame::instan->OnCreditFailed();
  };
  Current<BackendClient>().RunScript(this, "AddCoinEndGame", coinNumber, granted, failed);
}

void GameManagerAll::AddDiamondRewardInHome() {
  if (IsAdvertRewardThrottled()) return;
  lastTimeAdd = Time::Now();
  const auto granted = [this](const protocol::ScriptResult&) {
    user.diamond += diamondPerAdsInHome;
    if (!HomeManager::instan) return;
    HomeManager::instan->ShowCompletePanel(fmt::format("Receive {} Gold Keys", diamondPerAdsInHome),
                                           HomeManager::kGoldKeysCase);
  };
  Current<BackendClient>().RunScript(this, "WatchedAdsInHome_2", std::nullopt, granted, LogBackendError);
}

void GameManagerAll::AddBoxReward() {
  if (IsAdvertRewardThrottled()) return;
  const auto granted = [this](const protocol::ScriptResult&) {
    ++user.box;
    lastTimeAdd = Time::Now();
    if (CoinEndGame::instan) CoinEndGame::instan->RecievedDiamondPanel->SetActive(true);
  };
  Current<BackendClient>().RunScript(this, "AddBox", std::nullopt, granted, LogBackendError);
}

}  // namespace windup
