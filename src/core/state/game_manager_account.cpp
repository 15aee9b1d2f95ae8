/*
 * Handles the ban level, the server's day, the score and the leaderboard of the signed-in player.
 * Most of it is asynchronous: a method sends a request and returns, and a callback later stores
 * the answer in `user` or `toDayOfTheYear`, or fills the home screen. Code that reads those values
 * right after the call still sees the old ones.
 */
#include <algorithm>

#include "core/state/backend_log.h"
#include "core/state/game_manager_all.h"
#include "frontend/home/home_manager.h"
#include "frontend/layout_manager_all.h"
#include "frontend/medals/leader_board_item.h"
#include "platform/backend/backend_client.h"

namespace windup {
namespace {

constexpr int kLeaderBoardRows = 10;

struct BanRule {
  int goldKeysAbove;
  int level;
};
// The highest limit must stand first, because CheckBan stops at the first match. 120,000 gives
// level 11 and 20,000 gives level 5; exactly 15,000 gives none. In the reverse order level 11
// could not be reached.
constexpr BanRule kBanRules[] = {{100'000, 11}, {15'000, 5}};

}  // namespace

void GameManagerAll::SetBan(int baned) {
  // The local value changes at once, without waiting for the backend's answer.
  user.ban = baned;
  Current<BackendClient>().SetUserData(this, {{"ban", std::to_string(baned)}}, {}, {});
}

void GameManagerAll::CheckBan() {
  for (const BanRule& rule : kBanRules) {
    if (user.diamond > rule.goldKeysAbove) return SetBan(rule.level);
  }
}

void GameManagerAll::checkDailyReward() {
  // The flag is set before the request goes out, so a second call while the answer is pending
  // sends nothing.
  if (std::exchange(checkDailyrewarded, true)) return;
  const auto arrived = [this](const protocol::ServerTime& time) {
    toDayOfTheYear = time.dayOfYear;
    Log::Info("The time is: {}", toDayOfTheYear);
  };
  const auto failed = [this](const protocol::BackendError& error) {
    Log::Info("There was a problem getting the time. Error: {}", error.Report());
    checkDailyrewarded = false;  // for a sign-in that is retried
  };
  Current<BackendClient>().GetServerTime(this, arrived, failed);
}

void GameManagerAll::GetMyStatistics() {
  const auto store = [this](const std::vector<protocol::Statistic>& values) {
    // A player with no stored statistic gets a score of 0.
    user.score = values.empty() ? 0 : values.front().value;
  };
  Current<BackendClient>().GetStatistic(this, protocol::kScoreStatistic, store, LogBackendError);
}

void GameManagerAll::SetLeaderBoard(int score) {
  Current<BackendClient>().SetStatistic(
      this, protocol::kScoreStatistic, score, [](protocol::Done) { Log::Info("success!"); }, LogBackendError);
}

void GameManagerAll::GetLeaderBoard() {
  // The home screen has to exist when this is called, since its instance is dereferenced at once.
  HomeManager& home = *HomeManager::instan;
  const auto fill = [this, &home](const std::vector<protocol::LeaderboardEntry>& entries) {
    for (const protocol::LeaderboardEntry& entry : entries) {
      Instantiate(home.leaderBoardItem, *home.leaderBoardPos)
          .GetInChildren<LeaderBoardItem>()
          ->Init(entry.displayName, LayoutManagerAll::instan->MedalIcon(GetMedalIndex(entry.value)));
    }
  };
  // The answer belongs to this visit of the home screen, and is dropped with it.
  Current<BackendClient>().GetLeaderboard(&home, protocol::kScoreStatistic, 0, kLeaderBoardRows, fill, LogBackendError);
}

int GameManagerAll::GetMedalIndex(int score) const {
  // Finds the first threshold above the score, which is right only while the list ascends. With
  // 100, 200 and 300, a score of 150 gives 1, 200 gives 2, and 300 or more gives 3, one past the
  // last index.
  const auto next = std::ranges::find_if(mocScoreMedals, [score](int threshold) { return threshold > score; });
  return static_cast<int>(next - mocScoreMedals.begin());
}

}  // namespace windup
