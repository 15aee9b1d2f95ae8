/*
 * Runs a script by name for the signed-in player: Serve looks the name up in kScripts, parses the
 * input and hands it on with the context. The function found checks its limits first, against
 * stored claims, title data or balances, and then changes balances, items and claims. A refusal is
 * thrown, so it leaves the script at once. The three advert scripts share one claim and therefore
 * one daily allowance. The text that a script returns becomes the answer and is logged as an
 * event.
 */
#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "protocol/backend/whole_number.h"
#include "server/backend/calendar.h"
#include "server/backend/player_calls.h"
#include "server/backend/refusal.h"

// The server scripts: the only ways in which a player earns anything.
namespace windup::server {
namespace {

using namespace protocol;

constexpr int kLeastMatchReward = 50;

constexpr char kAdvertClaim[] = "advert";  // tally: rewards on the day of the last one
constexpr char kDailyClaim[] = "daily";    // tally: the day of the cycle
constexpr char kMatchClaim[] = "match";

struct WheelPrize {
  int below;  // won by the rolls from the row above up to this
  int amount;
  const char* currency;
};

constexpr int kWheelRolls = 1000;
// Rows must rise by `below`, because SpinWheel searches them by halves, and the last must reach
// kWheelRolls so that each roll under it finds a row. The distance to the row above is the chance:
// 650 to 749 wins one gold key, 100 rolls in 1000.
constexpr WheelPrize kWheel[] = {
    {100, 0, kIronKeys},   {200, 10, kIronKeys}, {300, 100, kIronKeys}, {500, 300, kIronKeys},
    {550, 500, kIronKeys}, {650, 50, kIronKeys}, {750, 1, kGoldKeys},   {850, 2, kGoldKeys},
    {950, 3, kGoldKeys},   {990, 10, kGoldKeys}, {999, 50, kGoldKeys},  {kWheelRolls, 100, kGoldKeys},
};

// The title data's advert switch, "qc": 0 offers no adverts, 1 and 2 every one, and 3 none that pays keys or crates.
constexpr int kAdvertsOff = 0;
constexpr int kAllAdverts = 1;
constexpr int kNoInterstitials = 2;

using Input = std::optional<int>;

// A missing parameter and one that gives no number both arrive here as an empty input. Zero is
// accepted.
int Required(Input input) {
  if (!input || *input < 0) Refuse(ErrorCode::kBadRequest, "\"inputValue\" must be a whole number");
  return *input;
}

// Call this before paying: it refuses or uses up one reward. The tally counts only if the last
// claim fell on today's day number, so a new day starts from 0. With 5 rewards a day, the fifth
// claim finds 4 and stores 5, and the sixth is refused.
void ClaimAdvertReward(const CallContext& context) {
  const Claim last = context.player.LastClaim(kAdvertClaim);
  const int today = DayNumber(last.lastAt) == DayNumber(context.now) ? last.tally : 0;
  if (today >= context.settings.advertRewardsPerDay) Refuse(ErrorCode::kTooSoon, "No more advert rewards today");
  if (context.now < last.lastAt + context.data.Number("time_ads")) {
    Refuse(ErrorCode::kTooSoon, "The last advert reward was only a moment ago");
  }
  context.player.RecordClaim(kAdvertClaim, {context.now, today + 1});
}

int AdvertSwitch(const CallContext& context) { return context.data.Number("qc"); }

// The game offers the videos for gold keys and for a crate only while every advert is on.
void RequireRewardedAdverts(const CallContext& context, std::string_view what) {
  const int adverts = AdvertSwitch(context);
  if (adverts != kAllAdverts && adverts != kNoInterstitials) {
    Refuse(ErrorCode::kForbidden, fmt::format("Adverts for {} are switched off", what));
  }
}

std::string SpinWheel(const CallContext& context, Input) {
  if (AdvertSwitch(context) == kAdvertsOff) Refuse(ErrorCode::kForbidden, "The wheel is switched off");
  ClaimAdvertReward(context);
  const int roll = context.dice(kWheelRolls);
  // Finds the first row whose `below` is greater than the roll: 99 gives the first row, 100 the
  // second, and 999 the last, since 999 is not below 999.
  const WheelPrize& prize = *std::ranges::upper_bound(kWheel, roll, {}, &WheelPrize::below);
  context.player.AddToBalance(prize.currency, prize.amount);
  return std::to_string(roll);
}

std::string GrantAdvertCrate(const CallContext& context, Input) {
  RequireRewardedAdverts(context, "crates");
  ClaimAdvertReward(context);
  context.player.AddToBalance(kCrates, 1);
  return {};
}

std::string GrantAdvertGoldKeys(const CallContext& context, Input) {
  RequireRewardedAdverts(context, "gold keys");
  ClaimAdvertReward(context);
  context.player.AddToBalance(kGoldKeys, context.data.Number("diamond_per_ads"));
  return {};
}

// The input is the day that the client believes is next, and it must match the stored tally. With
// a cycle of seven days, tally 0 expects day 1, tally 3 expects day 4, and tally 7 wraps round to
// day 1. Missed days do not reset the tally.
std::string GrantDailyReward(const CallContext& context, Input input) {
  const int day = Required(input);
  PlayerStore& player = context.player;
  const Claim last = player.LastClaim(kDailyClaim);
  // "Not later" rather than "equal" also refuses a claim when the clock has gone back to an
  // earlier day.
  if (DayNumber(context.now) <= DayNumber(last.lastAt)) Refuse(ErrorCode::kTooSoon, "Today's reward has been claimed");
  if (day != last.tally % GameData::kDailyCycle + 1) Refuse(ErrorCode::kOutOfOrder, "That is not the next reward");

  const DailyReward& reward = context.data.RewardOfDay(day);
  if (reward.itemId.empty()) {
    player.AddToBalance(kGoldKeys, reward.quantity);
  } else if (!player.AddItem(reward.itemId)) {
    // An item can be owned only once; its worth takes its place.
    const Amounts& prices = context.data.FindItem(reward.itemId)->prices;
    // An owned item without a price in gold keys adds nothing, yet the day still counts as
    // claimed.
    if (prices.contains(kGoldKeys)) player.AddToBalance(kGoldKeys, prices.at(kGoldKeys));
  }
  player.RecordClaim(kDailyClaim, {context.now, day});
  // The client's copy of the claim is written here too, so that it cannot fall behind.
  player.SetUserData("day_last", std::to_string(DayOfYear(context.now)));
  player.SetUserData("moc_da_nhan", std::to_string(day));
  return {};
}

std::string GrantMatchReward(const CallContext& context, Input input) {
  // The lower limit is applied last and so wins. With a maximum of 300, an input of 1000 pays 300
  // and one of 20 pays 50.
  const int coins = std::max(std::min(Required(input), context.data.Number("max_coin_per_match")), kLeastMatchReward);
  PlayerStore& player = context.player;
  if (context.now < player.LastClaim(kMatchClaim).lastAt + context.settings.matchRewardInterval) {
    Refuse(ErrorCode::kTooSoon, "The last match was paid only a moment ago");
  }
  player.RecordClaim(kMatchClaim, {context.now});
  player.AddToBalance(kIronKeys, coins);
  // The score grows by the coins granted, even where the iron key balance has stopped at its
  // limit.
  player.SetStatistic(kScoreStatistic, player.Statistic(kScoreStatistic).value_or(0) + coins);
  return {};
}

// Draws evenly among the catalog items that the player does not own yet, so a crate never yields a
// duplicate.
std::string OpenCrate(const CallContext& context, Input) {
  PlayerStore& player = context.player;
  const std::set<std::string> owned = player.Items();
  std::vector<std::string> prizes;
  for (const CatalogItem& item : context.data.Catalog()) {
    if (!owned.contains(item.itemId)) prizes.push_back(item.itemId);
  }
  const int price = context.data.Number("price_unbox");
  const Amounts balances = player.Balances();
  // Answers "false" instead of refusing, so the attempt still gets its event. This check must
  // precede the draw, which needs at least one prize.
  if (prizes.empty() || balances.at(kCrates) < 1 || balances.at(kGoldKeys) < price) return "false";

  const std::string& prize = prizes.at(context.dice(static_cast<int>(prizes.size())));
  player.AddToBalance(kCrates, -1);
  player.AddToBalance(kGoldKeys, -price);
  player.AddItem(prize);
  return prize;
}

// The keys are the names that clients send. All functions share one signature, so those that need
// no input leave it unnamed and ignore it.
const std::map<std::string, std::string (*)(const CallContext&, Input)> kScripts = {
    {"LuckyRotate", SpinWheel},
    {"AddBox", GrantAdvertCrate},
    {"WatchedAdsInHome_2", GrantAdvertGoldKeys},
    {"AddDailyReward", GrantDailyReward},
    {"AddCoinEndGame", GrantMatchReward},
    {"Unboxing", OpenCrate},
};

}  // namespace

ScriptResult Serve(const CallContext& context, const RunScriptCall& call) {
  const auto script = kScripts.find(call.name);
  if (script == kScripts.end()) Refuse(ErrorCode::kUnknownCall, "There is no such script");
  const auto text = call.parameters.find("inputValue");
  const Input input = text == call.parameters.end() ? std::nullopt : ParseWholeNumber(text->second);

  ScriptResult result{script->second(context, input)};
  // Reached only if the script did not refuse. An input without a number is logged as empty text.
  context.player.RecordEvent(context.now, call.name, input ? std::to_string(*input) : "", result.messageValue);
  return result;
}

}  // namespace windup::server
