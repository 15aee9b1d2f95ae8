/*
 * Carries out the calls of a signed-in player, with one overload of Serve for each type of call.
 * The context brings the player's stored data, the title's data, the settings and the time, and
 * the checks at the top are shared between calls. A call that breaks a rule ends in Refuse with a
 * code and a text for the player; the code after it relies on Refuse not returning. What an
 * overload returns is the content of the answer.
 */
#include "server/backend/player_calls.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "protocol/ticket.h"
#include "server/backend/calendar.h"
#include "server/backend/refusal.h"
#include "server/backend/text_rules.h"

namespace windup::server {
namespace {

using namespace protocol;

constexpr int kMaxLeaderboardPage = 100;
constexpr int kMaxLeaderboardStart = 10'000;
constexpr std::size_t kMaxUserDataKeys = 32;
constexpr std::size_t kMaxUserDataValue = 256;  // bytes

void CheckStatisticName(const std::string& name) {
  if (name != kScoreStatistic) Refuse(ErrorCode::kBadRequest, "There is no such statistic");
}

void CheckAmount(int amount) {
  // Zero and kMaxAmount itself are allowed. Refusing negative amounts keeps a grant from taking
  // currency away.
  if (amount < 0 || amount > kMaxAmount) Refuse(ErrorCode::kBadRequest, "The amount is out of range");
}

void CheckClientGrantsAllowed(const CallContext& context) {
  if (!context.settings.allowClientGrants) Refuse(ErrorCode::kForbidden, "This server does not let clients do that");
}

}  // namespace

Profile Serve(const CallContext& context, const GetProfileCall& call) {
  // A malformed id is not looked up at all and gets the same refusal as an unknown one.
  const auto displayName = IsPlainName(call.playerId) ? context.player.DisplayNameOf(call.playerId) : std::nullopt;
  if (!displayName) Refuse(ErrorCode::kUserNotFound, "There is no such player");
  return {call.playerId, *displayName};
}

TextMap Serve(const CallContext& context, const GetTitleDataCall&) { return context.data.TitleData(); }

std::vector<CatalogItem> Serve(const CallContext& context, const GetCatalogCall&) { return context.data.Catalog(); }

Inventory Serve(const CallContext& context, const GetInventoryCall&) {
  Inventory inventory{.balances = context.player.Balances()};
  for (const std::string& itemId : context.player.Items()) {
    // An item that has left the catalog stays owned, and is back when the catalog has it again.
    if (const CatalogItem* item = context.data.FindItem(itemId)) {
      inventory.items.push_back({item->itemId, item->itemClass, item->displayName});
    }
  }
  return inventory;
}

TextMap Serve(const CallContext& context, const GetUserDataCall& call) {
  // The id in the call only has to match the caller's. The data is read for the caller in any
  // case, never by the id sent.
  if (call.playerId != context.player.Who().id) Refuse(ErrorCode::kForbidden, "User data is private");
  return context.player.UserData();
}

std::vector<Statistic> Serve(const CallContext& context, const GetStatisticCall& call) {
  CheckStatisticName(call.name);
  const std::optional<int> value = context.player.Statistic(call.name);
  // A statistic that was never set gives an empty list, which the client can tell from a value of
  // 0.
  if (!value) return {};
  return {{call.name, *value}};
}

std::vector<LeaderboardEntry> Serve(const CallContext& context, const GetLeaderboardCall& call) {
  CheckStatisticName(call.name);
  // The furthest page starts at 10,000 and has 100 entries; a count of 0 or 101 is refused. The
  // limits bound the work that one call can cause.
  if (call.start < 0 || call.start > kMaxLeaderboardStart || call.count < 1 || call.count > kMaxLeaderboardPage) {
    Refuse(ErrorCode::kBadRequest, "The leaderboard page is out of range");
  }
  return context.player.Leaderboard(call.name, call.start, call.count);
}

ServerTime Serve(const CallContext& context, const GetServerTimeCall&) {
  // The "Z" is plain text put after the time, so DateAndTime must give UTC for it to be true. Both
  // fields come from the same `now` and cannot fall on different sides of midnight.
  return {fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", DateAndTime(context.now)), DayOfYear(context.now)};
}

RelayAccess Serve(const CallContext& context, const GetRelayAccessCall& call) {
  const BackendSettings& settings = context.settings;
  const auto regional = settings.regionRelays.find(call.region);
  // A region without a relay of its own, or one that is unknown, gets the general relay and no
  // error.
  const HostAndPort& relay = regional == settings.regionRelays.end() ? settings.relay : regional->second;
  const Player& who = context.player.Who();
  return {relay.host, relay.port,
          IssueTicket(settings.ticketKey, {who.id, who.displayName, context.now + kTicketLifetime})};
}

Done Serve(const CallContext& context, const SetUserDataCall& call) {
  // Merged in a copy only to count the keys that there would be. With 30 keys stored, a call with
  // one of them and two new ones comes to 32 and passes; a third new one would be refused. insert
  // keeps the old value of a known key, which is no matter here, since only the size is used.
  TextMap all = context.player.UserData();
  all.insert(call.data.begin(), call.data.end());
  if (all.size() > kMaxUserDataKeys) Refuse(ErrorCode::kTooLarge, "The user data has too many keys");
  for (const auto& [name, value] : call.data) {
    // A value may have 256 bytes, not characters, so text outside ASCII reaches the limit sooner.
    if (!IsPlainName(name) || value.size() > kMaxUserDataValue || value.find('\0') != value.npos) {
      Refuse(ErrorCode::kBadRequest, "The user data has a malformed key or value");
    }
    context.player.SetUserData(name, value);
  }
  return {};
}

Done Serve(const CallContext& context, const SetStatisticCall& call) {
  // The setting is checked first, so a server that forbids this gives the same answer whatever the
  // arguments are.
  CheckClientGrantsAllowed(context);
  CheckStatisticName(call.name);
  CheckAmount(call.value);
  context.player.SetStatistic(call.name, call.value);
  return {};
}

Balance Serve(const CallContext& context, const PurchaseCall& call) {
  const CatalogItem* item = context.data.FindItem(call.itemId);
  if (!item) Refuse(ErrorCode::kUnknownItem, "The shop has no such item");
  const auto price = item->prices.find(call.currency);
  // The client sends the price that it showed the player, and it must equal the catalog's in that
  // currency. If the catalog has gone from 50 to 60, a purchase at 50 is refused and the player is
  // not charged an amount they did not see. A currency in which the item is not sold gets the same
  // refusal.
  if (price == item->prices.end() || price->second != call.price) {
    Refuse(ErrorCode::kWrongPrice, "That is not the item's price");
  }
  if (!context.player.AddItem(item->itemId)) Refuse(ErrorCode::kAlreadyOwned, "You already own this item");
  if (context.player.Balances().at(call.currency) < call.price)
    Refuse(ErrorCode::kInsufficientFunds, "Not enough keys");
  return {call.currency, context.player.AddToBalance(call.currency, -call.price)};
}

Balance Serve(const CallContext& context, const GrantCurrencyCall& call) {
  CheckClientGrantsAllowed(context);
  // Only the listed currencies can be granted, so a call cannot start a balance under a made-up
  // name.
  if (std::ranges::count(kCurrencies, call.currency) == 0) Refuse(ErrorCode::kBadRequest, "There is no such currency");
  CheckAmount(call.amount);
  return {call.currency, context.player.AddToBalance(call.currency, call.amount)};
}

}  // namespace windup::server
