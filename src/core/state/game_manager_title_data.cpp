/*
 * Copies the backend's title data, a map from key to text, into the game manager's settings. A
 * table pairs each key with a `Reader`, which parses the text and stores it in the field it is
 * bound to, and `ReadTitleData` walks the table in order. The walk stops at the first key that
 * fails, and what was stored before it stays. Readers hold references, so they must not outlive
 * their fields.
 */
#include <limits>

#include "core/json_fields.h"
#include "core/state/game_manager_all.h"
#include "core/text.h"

namespace windup {
namespace {

// Stores a key's text, or says that it cannot be read.
using Reader = std::function<bool(const std::string&)>;

// `optional` excuses only a missing key; an optional key that is present but unreadable still
// stops the walk.
struct Key {
  const char* name;
  Reader read;
  bool optional = false;
};

// The target is written only after the text has parsed and passed both bounds, so a refused value
// leaves the earlier setting in place. Both bounds are themselves allowed.
Reader Integer(int& target, int lowest = std::numeric_limits<int>::min(),
               int highest = std::numeric_limits<int>::max()) {
  return [=, &target](const std::string& text) {
    const std::optional<int> value = ParseInt(text);
    if (!value || *value < lowest || *value > highest) return false;
    target = *value;
    return true;
  };
}

// Accepts 0 to 65535; -1 and 65536 are refused, not wrapped.
Reader Unsigned16(int& target) { return Integer(target, 0, std::numeric_limits<std::uint16_t>::max()); }

// With `whenTrue` false the meaning is turned round: the text "true" stores false. Case and
// surrounding white space do not matter, but "1" or "yes" is unreadable.
Reader Flag(bool& target, bool whenTrue = true) {
  return [=, &target](const std::string& text) {
    const std::string word = LowerCase(Trimmed(text));
    if (word != "true" && word != "false") return false;
    target = (word == "true") == whenTrue;
    return true;
  };
}

Reader Words(std::string& target) {
  return [&target](const std::string& text) {
    target = text;
    return true;
  };
}

template <class Record, class Target>
Reader Document(Target& target) {
  // Parsed into a separate record first, so that a bad document leaves the target untouched.
  return [&target](const std::string& text) {
    std::optional<Record> record = ParseDocument<Record>(text);
    if (record) target = std::move(*record);
    return record.has_value();
  };
}

// "10-25" adds 10 and 25. As the hyphen separates the pieces, none of them can carry a minus sign.
Reader AppendedIntegers(std::vector<int>& target) {
  return [&target](const std::string& text) {
    for (const std::string& piece : Split(text, '-')) {
      const std::optional<int> value = ParseInt(piece);
      if (!value) return false;
      target.push_back(*value);
    }
    return true;
  };
}

}  // namespace

void GameManagerAll::ReadTitleData(const protocol::TextMap& data) {
  if (data.empty()) return Log::Info("No title data");

  // Keys that nothing uses must still be there and be readable.
  int unusedNumber = 0;
  bool unusedFlag = false;
  // The order matters: a failure keeps the later entries at their earlier values, so a key placed
  // further down depends on more keys being right.
  const Key keys[] = {
      {"diamond_per_ads", Unsigned16(diamondPerAdsInHome)},
      {"diamonds_daily", Unsigned16(diamondDaily)},
      {"max_coin_per_match", Unsigned16(maxCoinPerMatch)},
      {"show_panel_qc", Flag(showedPanelQC, false)},
      {"give_taunt", Integer(giveTaunt)},
      {"qc", Integer(QC)},
      {"match_time", Integer(matchTime[0])},
      {"match_time_1", Integer(matchTime[1])},
      {"match_time_2", Integer(matchTime[2])},
      {"match_time_3", Integer(matchTime[3])},
      {"match_time_4", Integer(matchTime[4])},
      {"match_time_5", Integer(matchTime[5])},
      {"max_player", Integer(maxPlayer)},
      {"invite_link", Words(inviteLink)},
      {"max_ads_spin", Integer(maxAdsSpin)},
      {"time_ads", Integer(timeAds)},
      {"price_unbox", Integer(priceUnbox)},
      {"number_box_can_get", Integer(numberBoxCanGetEndgame)},
      {"time_skip_ads", Integer(unusedNumber)},
      {"min_time_wait_respawn_ads", Integer(unusedNumber)},
      {"show_ads_start", Flag(showAdsStart)},
      {"show_ads_matching", Flag(unusedFlag)},
      {"character_config", Document<ListCharacters>(listCharacters)},
      {"daily_reward", Document<ListDailyReward>(listDailyReward)},
      {.name = "match_time_6", .read = Integer(matchTime[6]), .optional = true},
      {.name = "time_koth", .read = Integer(timePointKoth), .optional = true},
      {"moc_medals", AppendedIntegers(mocScoreMedals)},
  };

  for (const Key& key : keys) {
    const auto found = data.find(key.name);
    // A missing key is judged by `optional`, a present one by whether its reader succeeds.
    if (found == data.end() ? key.optional : key.read(found->second)) continue;
    return Log::Error("The title data's \"{}\" is {}; the keys after it are not read", key.name,
                      found == data.end() ? "missing" : "unreadable");
  }
}

}  // namespace windup
