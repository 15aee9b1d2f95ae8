/*
 * Asks the backend's scripts for match coins, advert rewards, wheel spins, daily rewards and crate
 * openings, and mirrors a grant in `user` once the script has answered, so a refused or lost call
 * leaves the local balances alone. The advert rewards, the wheel and the crates share
 * `lastTimeAdd`: each of them stamps it and is held back by it, so one can delay another. A spin
 * takes two methods: `RequestSpin` fetches the roll and starts the wheel, and `AddSpinReWard` adds
 * a prize locally without a script call.
 */
#include "core/match/coin_end_game.h"
#include "core/state/backend_log.h"
#include "core/state/game_manager_all.h"
#include "core/text.h"
#include "frontend/home/home_manager.h"
#include "frontend/rewards/daily_reward_item.h"
#include "frontend/rewards/fortune_wheel_manager.h"
#include "frontend/rewards/unbox_manager.h"
#include "platform/backend/backend_client.h"

namespace windup {
namespace {

constexpr float kThrottleMargin = 1;  // seconds past `timeAds`
constexpr float kCrateGuard = 1.5f;   // seconds
// An `Unboxing` answer with exactly this text leaves the keys, crates and inventory as they are.
constexpr char kNoPrize[] = "false";
// Compared letter for letter with a daily reward's `name`; with another spelling the reward would
// be handled as an item.
constexpr char kGoldKeysReward[] = "Gold Keys";

// A refusal from the script itself is told apart from a call that never reached it, or whose answer was lost.
void LogScriptError(std::string_view script, const protocol::BackendError& error) {
  // Relies on the order of `ErrorCode`: values up to and including `kTimeout` count as found by
  // the client, so a new code must be placed on the right side of it.
  const bool foundByClient = error.code <= protocol::ErrorCode::kTimeout;
  if (foundByClient) return LogBackendError(error);
  Log::Info("There was error in the server script {}:\n Error Code: {}\n Message: {}", script, error.CodeName(),
            error.message);
}

void GiveBackSpin() {
  if (FortuneWheelManager::instan) FortuneWheelManager::instan->GiveBackSpin();
}

}  // namespace

// Nothing is throttled before the first reward of the run.
bool GameManagerAll::IsAdvertRewardThrottled() const {
  // With `timeAds` at 30, a reward stamped at second 100 blocks the next one until second 131.
  // Testing `lastTimeAdd` first keeps an empty stamp from being read.
  return lastTimeAdd && Time::Now() < *lastTimeAdd + timeAds + kThrottleMargin;
}

// Reads the same stamp as the advert throttle, so an advert reward also holds crates back, but for
// 1.5 seconds instead of the `timeAds` wait.
bool GameManagerAll::IsCrateGuarded() const { return lastTimeAdd && Time::Now() < *lastTimeAdd + kCrateGuard; }

// A match's coins count twice: 30 coins add 30 to the balance and 30 to the score. The end screen
// may be gone by the time of the answer, which changes `user` all the same.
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
  // Stamped before the call, so a second request is turned away while the first is still waiting
  // for its answer.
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
    // Stamped in the answer, so the wait runs from the grant and a failed call starts none.
    lastTimeAdd = Time::Now();
    if (CoinEndGame::instan) CoinEndGame::instan->RecievedDiamondPanel->SetActive(true);
  };
  Current<BackendClient>().RunScript(this, "AddBox", std::nullopt, granted, LogBackendError);
}

// The paths that yield no roll, whether throttled, failed or unreadable, end in `GiveBackSpin`; a
// new early return has to do the same.
void GameManagerAll::RequestSpin() {
  if (IsAdvertRewardThrottled()) return GiveBackSpin();
  const auto rolled = [this](const protocol::ScriptResult& result) {
    lastTimeAdd = Time::Now();
    const std::optional<int> roll = ParseInt(result.messageValue);
    if (!roll) {
      Log::Info("The wheel's roll is not a number: {}", result.messageValue);
      return GiveBackSpin();
    }
    if (FortuneWheelManager::instan) FortuneWheelManager::instan->StartSpin(*roll);
  };
  const auto failed = [](const protocol::BackendError& error) {
    LogBackendError(error);
    GiveBackSpin();
  };
  Current<BackendClient>().RunScript(this, "LuckyRotate", std::nullopt, rolled, failed);
}

// Gold keys are kept in `user.diamond` and iron keys in `user.coin`. Another currency changes
// nothing and shows no panel.
void GameManagerAll::AddSpinReWard(int amount, const std::string& currency) {
  if (currency == protocol::kGoldKeys) {
    user.diamond += amount;
    HomeManager::instan->ShowCompletePanel(fmt::format("Receive {} Gold Keys", amount), HomeManager::kGoldKeysCase);
  } else if (currency == protocol::kIronKeys) {
    user.coin += amount;
    HomeManager::instan->ShowCompletePanel(fmt::format("Receive {} Iron Keys", amount), HomeManager::kIronKeysCase);
  }
}

void GameManagerAll::RecieveDailyReward(int dayLast, int mocNhan, Callback<bool> answered) {
  // `mocNhan` counts from 1: with 8 rewards listed, 1 to 8 pass, while 0 and 9 are answered with
  // false before the script is called. The list is tested first because it may not have been read
  // yet.
  const bool known = listDailyReward && mocNhan >= 1 && mocNhan <= std::ssize(listDailyReward->dailyRewards);
  if (dayLast < 0 || !known) return answered(false);
  // The grant writes the claim into the user data with the server's own day, which may be later than the day this
  // run read at sign-in; the local copy keeps the run's day, so that the claim counts for it.
  const auto granted = [this, dayLast, mocNhan, answered] {
    user.day_last = dayLast;
    user.moc_da_nhan = mocNhan;
    // Claim 3 reads entry 2; the range test above keeps `at` from throwing as long as the list has
    // not shrunk since.
    AnnounceDailyReward(listDailyReward->dailyRewards.at(mocNhan - 1));
    answered(true);
  };
  RequestAddDailyReward(mocNhan, granted, [answered] { answered(false); });
}

// Turns the backend's answer types into two plain callbacks and logs the error itself. `mocNhan`
// is passed on unchecked, so the range test is up to the caller.
void GameManagerAll::RequestAddDailyReward(int mocNhan, std::function<void()> granted, std::function<void()> failed) {
  const auto done = [granted](const protocol::ScriptResult&) { granted(); };
  const auto refused = [failed](const protocol::BackendError& error) {
    LogBackendError(error);
    failed();
  };
  Current<BackendClient>().RunScript(this, "AddDailyReward", mocNhan, done, refused);
}

// The grant may arrive after the home screen has been left; it is then mirrored without a notice.
void GameManagerAll::AnnounceDailyReward(const Reward& reward) {
  constexpr char kMore[] = "\nCome back in the next days for more rewards";
  const bool goldKeys = reward.name == kGoldKeysReward;
  // An item comes with the reloaded inventory, and so do any keys given for one already owned.
  if (goldKeys) {
    user.diamond += reward.quantity;
  } else {
    GetUserInventory();
  }
  if (!HomeManager::instan) return;
  HomeManager& home = *HomeManager::instan;
  if (goldKeys) {
    return home.ShowCompletePanel(fmt::format("Receive {} Gold Keys{}", reward.quantity, kMore),
                                  HomeManager::kGoldKeysCase);
  }
  home.getPanel->Create(fmt::format("Receive {}{}", reward.name, kMore), DailyRewardItem::IconOf(reward),
                        {&home, &HomeManager::UpdateCurrency});
}

void GameManagerAll::SetDayLast(int daylast, int mocDaNhan) {
  Current<BackendClient>().SetUserData(
      this, {{"day_last", std::to_string(daylast)}, {"moc_da_nhan", std::to_string(mocDaNhan)}}, {}, {});
}

void GameManagerAll::Unboxing() {
  // Spares a call that the local figures already rule out: with `priceUnbox` at 50, a player with
  // 49 gold keys stops here and one with 50 goes on.
  if (IsCrateGuarded() || user.box <= 0 || user.diamond < priceUnbox) return;
  const auto opened = [this](const protocol::ScriptResult& result) {
    lastTimeAdd = Time::Now();
    if (result.messageValue == kNoPrize) return;
    // Keeps the local figures right until the inventory read below replaces them with the
    // backend's own.
    user.diamond -= priceUnbox;
    --user.box;
    GetUserInventory();
    if (UnboxManager::instan) UnboxManager::instan->ReciverUnbox(result.messageValue);
  };
  const auto failed = [](const protocol::BackendError& error) { LogScriptError("Unboxing", error); };
  Current<BackendClient>().RunScript(this, "Unboxing", std::nullopt, opened, failed);
}

}  // namespace windup
