/*
 * Loads the signed-in player's account and opens the home scene when the needed replies are in.
 * LoadAccount starts the reads without waiting for them; their callbacks fill GameManagerAll and
 * set flags, which WaitLoadHomeScene polls. User data comes partly from the backend and partly
 * from this device's preferences, and unusable values fall back to defaults.
 */
#include <algorithm>

#include "core/scene_ids.h"
#include "core/state/backend_log.h"
#include "core/state/game_manager_all.h"
#include "core/text.h"
#include "frontend/login/login_manager.h"
#include "heroes/hero_id.h"
#include "platform/backend/backend_client.h"
#include "platform/storage/preferences.h"
#include "platform/world/scenes.h"

namespace windup {
namespace {

constexpr int kRewardCycleDays = 8;
constexpr int kLastDayOfYear = 366;
constexpr int kNoLimit = std::numeric_limits<int>::max();

// Nothing if it is missing, unreadable, or outside 0 to `highest`.
std::optional<int> StoredNumber(const protocol::TextMap& data, const char* key, int highest = kNoLimit) {
  const auto found = data.find(key);
  const std::optional<int> number = found == data.end() ? std::nullopt : ParseInt(found->second);
  // An empty optional compares less than any number, so a missing key fails the first test. With a
  // highest of 366, "366" is kept while "367" and "-1" give nothing.
  return number >= 0 && number <= highest ? number : std::nullopt;
}

HeroEquipments::Outfit StoredOutfit(const char* heroName) {
  HeroEquipments::Outfit outfit;
  const std::vector<std::string> pieces = Split(Current<Preferences>().GetString(heroName), ',');
  // A stored list with too many pieces is ignored as a whole; a shorter one fills the first places
  // and leaves the rest at their defaults.
  if (pieces.size() <= outfit.size()) std::ranges::copy(pieces, outfit.begin());
  return outfit;
}

void RestoreUser(User& user, const protocol::TextMap& data) {
  const int hero = Current<Preferences>().GetInt("character_use", user.character_use);
  // The range is checked before the cast, since 256 would otherwise wrap round to hero 0.
  if (hero >= 0 && hero < kHeroCount) user.character_use = static_cast<std::uint8_t>(hero);
  for (const char* heroName : GameManagerAll::heros) user.heroEquipments.equipments[heroName] = StoredOutfit(heroName);

  user.ban = StoredNumber(data, "ban").value_or(0);
  user.day_last = StoredNumber(data, "day_last", kLastDayOfYear).value_or(-1);
  // The remainder restarts the cycle after the eighth day: a stored 8 becomes 0, so day 1 is next,
  // and 7 stays 7.
  user.moc_da_nhan = StoredNumber(data, "moc_da_nhan").value_or(0) % kRewardCycleDays;
}

}  // namespace

void LoginManager::LoadAccount(const std::string& displayName) {
  GameManagerAll& state = *GameManagerAll::instan;
  // Flags left from an earlier attempt would let the home scene open on old data.
  loadedCategory = userDataLoaded = false;
  // A second reading would append the medal thresholds again.
  if (!titleDataLoaded) GetTitleData();
  state.GetCatalogs();
  state.GetUserInventory();
  state.user.username = displayName;
  GetUserData();
  state.checkDailyReward();
  state.GetMyStatistics();
}

void LoginManager::GetTitleData() {
  const auto arrived = [this](const protocol::TextMap& data) {
    titleDataLoaded = true;
    GameManagerAll::instan->ReadTitleData(data);
  };
  // A failure is only logged and leaves `titleDataLoaded` false, so the next LoadAccount asks
  // again.
  Current<BackendClient>().GetTitleData(this, arrived, [](const protocol::BackendError& error) {
    Log::Info("Got error getting titleData:");
    LogBackendError(error);
  });
}

void LoginManager::GetUserData() {
  const auto arrived = [this](const protocol::TextMap& data) {
    Log::Info("Got user data:");
    RestoreUser(GameManagerAll::instan->user, data);
    userDataLoaded = true;
  };
  const auto failed = [this](const protocol::BackendError& error) {
    Log::Info("Got error retrieving user data:");
    LogBackendError(error);
    OnReadFailed();
  };
  Current<BackendClient>().GetUserData(this, GameManagerAll::instan->user.userID, arrived, failed);
}

// A failed user data read leaves its flag false, so the wait simply goes on until a retry has
// succeeded.
Routine LoginManager::WaitLoadHomeScene() {
  // The other reads may fail, but the home screen must not start before they have.
  co_await Until([this] { return loadedCategory && userDataLoaded && Current<BackendClient>().IsIdle(); });
  Current<Scenes>().Load(kHomeScene);
}

}  // namespace windup
