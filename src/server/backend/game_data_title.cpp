/*
 * Lays the given changes over the built-in title data, checks every value and keeps each as text.
 * The built-in data serves as the schema: a key must exist there, and the type of its value there
 * decides which check applies. A few keys with a structure of their own get further checks by
 * name, and the daily rewards are also unpacked into records.
 */
#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "built_in/title_data.json.h"
#include "protocol/backend/whole_number.h"
#include "server/backend/data_checks.h"
#include "server/backend/game_data.h"

namespace windup::server {
namespace {

using nlohmann::json;

constexpr int kMax16Bit = std::numeric_limits<std::uint16_t>::max();
constexpr std::size_t kMedalRanks = 21;

struct Range {
  int least = 0;
  int most = kMax16Bit;
};

// A whole-number key that is not listed here has the default range.
const std::map<std::string, Range> kRanges = {{"max_player", {1, 10}}, {"time_koth", {1}}};

// Keys that start with "match_time" must be at least 1, whatever their range says. For
// "max_player", "10" passes and "11" does not.
void CheckWholeNumber(const std::string& key, const std::string& text) {
  Range range = kRanges.contains(key) ? kRanges.at(key) : Range{};
  if (key.starts_with("match_time")) range.least = 1;
  const std::optional<int> value = protocol::ParseWholeNumber(text);
  Require(value && *value >= range.least && *value <= range.most,
          fmt::format("it must be a whole number from {} to {}", range.least, range.most));
}

void CheckBool(std::string text) {
  // Without the cast to unsigned char a negative char would be undefined behaviour in tolower.
  // Only this copy is lowered: "True" passes and is kept as written.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  Require(text == "true" || text == "false", "it must be true or false");
}

void CheckMedals(const std::string& text) {
  // getline drops an empty last piece. The added "-" makes a trailing dash, or an empty text, show
  // up as an empty piece that is checked like the others.
  std::istringstream pieces(text + "-");
  std::vector<int> thresholds;
  for (std::string piece; std::getline(pieces, piece, '-');) {
    const std::optional<int> threshold = protocol::ParseWholeNumber(piece);
    // Each score must be above the one before and the first above 0, so "10-20" passes and "10-10"
    // does not.
    Require(threshold && *threshold > (thresholds.empty() ? 0 : thresholds.back()),
            "it must be rising scores joined by \"-\"");
    thresholds.push_back(*threshold);
  }
  Require(thresholds.size() <= kMedalRanks, fmt::format("there are only {} ranks", kMedalRanks));
}

void CheckTimes(const json& hero, const std::string& name, std::size_t count) {
  const auto times = hero.at(name).get<std::vector<double>>();
  // The size is tested first because std::ranges::min must not be given an empty list.
  Require(times.size() >= count && std::ranges::min(times) >= 0,
          fmt::format("\"{}\" must list at least {} times, none negative", name, count));
}

void CheckHero(const json& hero) {
  Require(hero.at("speed").get<double>() > 0, "\"speed\" must be above 0");
  WholeNumberField(hero, "maxHealth", 1, protocol::kMaxAmount);
  for (const char* name : {"damage", "clipSize", "maxBullet"}) WholeNumberField(hero, name, 0, kMax16Bit);
  if (hero.contains("timeWaitUltimate")) WholeNumberField(hero, "timeWaitUltimate", 0, kMax16Bit);
  CheckTimes(hero, "timeWaitShoot", 1);
  CheckTimes(hero, "timeShoot", 2);
  CheckTimes(hero, "timeReload", 1);
}

// A changed document may add heroes, but every built-in one must still have a record.
void CheckHeroes(const json& document, const json& builtIn) {
  std::set<std::string> names;
  for (const json& hero : document.at("characterConfigs")) {
    const std::string name = hero.at("characterName");
    ReadWithin(name, [&] { CheckHero(hero); });
    names.insert(name);
  }
  for (const json& hero : builtIn.at("characterConfigs")) {
    const std::string name = hero.at("characterName");
    Require(names.contains(name), name + " has no record");
  }
}

// It also tells which keys exist and of what type they are.
const json& BuiltInTitleData() {
  // Parsed on first use and then shared by every GameData.
  static const json data = json::parse(built_in::kTitleData);
  return data;
}

}  // namespace

void GameData::ReadTitleData(std::string_view changes) {
  json values = BuiltInTitleData();
  // `update` replaces top-level values whole and does not merge them, so a change to one hero must
  // bring the complete "character_config". It also adds unknown keys, which CheckTitleKey then
  // refuses.
  values.update(json::parse(changes));
  for (const auto& entry : values.items()) {
    // A string is taken as it is and anything else as its JSON text, so 5 and "5" end up the same,
    // and a structured value may come as an object or as a string that holds one.
    const std::string text = entry.value().is_string() ? entry.value().get<std::string>() : entry.value().dump();
    ReadWithin("\"" + entry.key() + "\"", [&] { CheckTitleKey(entry.key(), text); });
    titleData[entry.key()] = text;
  }
}

void GameData::CheckTitleKey(const std::string& key, const std::string& value) {
  // This must come before the lookup below, as [] on a const JSON object is undefined for a key
  // that it lacks.
  Require(BuiltInTitleData().contains(key), "there is no such key");
  const json& builtIn = BuiltInTitleData()[key];
  if (builtIn.is_number()) CheckWholeNumber(key, value);
  if (builtIn.is_boolean()) CheckBool(value);
  if (key == "moc_medals") CheckMedals(value);
  if (key == "character_config") CheckHeroes(json::parse(value), builtIn);
  if (key == "daily_reward") ReadDailyRewards(value);
}

// Needs the catalog to be filled already. Days beyond the cycle are neither checked nor kept.
void GameData::ReadDailyRewards(const std::string& text) {
  const json rewards = json::parse(text).at("dailyRewards");
  Require(rewards.size() >= kDailyCycle, fmt::format("it must list {} days", kDailyCycle));
  for (int day = 1; day <= kDailyCycle; ++day) {
    ReadWithin(fmt::format("day {}", day), [&] {
      const json& record = rewards.at(day - 1);
      // With `day` as both least and most, the record must carry the number of its place: the
      // third must say 3. RewardOfDay relies on this order.
      WholeNumberField(record, "day", day, day);
      DailyReward reward{.quantity = WholeNumberField(record, "quantity", 1, kMax16Bit)};
      if (record.at("name").get<std::string>() != "Gold Keys") {
        reward.itemId = record.at("iconName");
        Require(FindItem(reward.itemId), "the \"iconName\" of an item is its id in the catalog");
      }
      dailyRewards.push_back(reward);
    });
  }
}

}  // namespace windup::server
