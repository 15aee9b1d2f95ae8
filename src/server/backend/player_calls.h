/*
 * Declares one overload of Serve per kind of call, so the type of the call picks its rule at
 * compile time and fixes the type of the answer. A rule gets what it needs from outside through
 * the CallContext: the player's rows, the game data, the settings, the dice and the time. The
 * reads hand back data, while the changes answer with Done, a new balance or a script's result.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/backend/calls.h"
#include "server/backend/backend_settings.h"
#include "server/backend/dice.h"
#include "server/backend/game_data.h"
#include "server/backend/storage/player_store.h"

// The rules of the calls that a signed-in player makes. Each runs inside one transaction and may `Refuse`.
namespace windup::server {

// Holds references, so what they refer to must outlive the call. A const context still lets a rule
// change the player's rows.
struct CallContext {
  PlayerStore& player;
  const GameData& data;
  const BackendSettings& settings;
  const Dice& dice;
  // One reading serves the whole call, so a time check and the claim recorded after it agree.
  std::int64_t now;  // Unix seconds
};

// Reads
protocol::Profile Serve(const CallContext& context, const protocol::GetProfileCall& call);
protocol::TextMap Serve(const CallContext& context, const protocol::GetTitleDataCall& call);
std::vector<protocol::CatalogItem> Serve(const CallContext& context, const protocol::GetCatalogCall& call);
protocol::Inventory Serve(const CallContext& context, const protocol::GetInventoryCall& call);
protocol::TextMap Serve(const CallContext& context, const protocol::GetUserDataCall& call);
std::vector<protocol::Statistic> Serve(const CallContext& context, const protocol::GetStatisticCall& call);
std::vector<protocol::LeaderboardEntry> Serve(const CallContext& context, const protocol::GetLeaderboardCall& call);
protocol::ServerTime Serve(const CallContext& context, const protocol::GetServerTimeCall& call);
protocol::RelayAccess Serve(const CallContext& context, const protocol::GetRelayAccessCall& call);

// Changes
protocol::Done Serve(const CallContext& context, const protocol::SetUserDataCall& call);
protocol::Done Serve(const CallContext& context, const protocol::SetStatisticCall& call);
protocol::Balance Serve(const CallContext& context, const protocol::PurchaseCall& call);
protocol::Balance Serve(const CallContext& context, const protocol::GrantCurrencyCall& call);
protocol::ScriptResult Serve(const CallContext& context, const protocol::RunScriptCall& call);

}  // namespace windup::server
