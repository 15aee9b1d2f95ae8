#pragma once

#include "core/teams.h"
#include "platform/realtime/remote_call.h"

// The game's kinds of argument for remote calls.
namespace windup::arg {

using Team = Byte<kRedTeam, kBlueTeam>;
using WideTeam = Int<kRedTeam, kBlueTeam>;
using PlayerID = std::uint8_t;
using Name = Text<32>;
using ItemID = Text<64>;

}  // namespace windup::arg
