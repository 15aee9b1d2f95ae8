#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/realtime/call_arguments.h"
#include "protocol/relay/records.h"

namespace windup {

// Who runs a call.
enum class To {
  Others,
  OthersBuffered,  // and those who join later
  OthersRestated,  // it restates a value, perhaps every frame: only the latest change of each send tick travels
  Master,
  All,  // the sender too, at the call's place in the room's order
};

// Whose call is accepted.
enum class From {
  Anyone,
  Owner,  // of the view; the master client owns the views of the scene
  Master,
  OwnerOrMaster,
  Attacker,  // the client that controls the player named by the call's `arg::Attacker`
};

// The true sender of a call, as the relay vouches for it.
struct Caller {
  int actor = 0;
  std::string nickname;  // empty if the sender has left
};

struct CallRules {
  constexpr CallRules(std::string_view name, To to, From from)
      : name(name), id(static_cast<std::uint16_t>(protocol::NameHash(name) % 65521)), to(to), from(from) {}

  std::string_view name;
  std::uint16_t id;
  To to;
  From from;
};

// Declares a remote call; its wire format and all its checks follow from this one line:
//
//   constexpr RemoteCall<arg::Amount, arg::Attacker> kTakeDamage{"RPC_TakeDamage", To::Others, From::Attacker};
//
// Bind it with `NetView::On` and send it with `NetView::Send`. Names need only differ within one view.
template <class... Args>
struct RemoteCall : CallRules {
  using Values = std::tuple<arg::ValueOf<Args>...>;

  constexpr RemoteCall(std::string_view name, To to, From from) : CallRules(name, to, from) {
    constexpr int attackers = (0 + ... + std::is_same_v<Args, arg::Attacker>);
    if (attackers != (from == From::Attacker ? 1 : 0))
      throw std::logic_error("From::Attacker goes with exactly one arg::Attacker");
  }

  static protocol::Bytes Encode(const arg::ValueOf<Args>&... values) {
    protocol::Bytes bytes;
    [[maybe_unused]] protocol::WireWriter wire(bytes);
    (arg::KindOf<Args>::Write(wire, values), ...);
    return bytes;
  }

  // Nothing unless the bytes are exactly these arguments, each within its range.
  static std::optional<Values> Decode(protocol::ByteSpan bytes) {
    protocol::WireReader wire(bytes);
    Values values{arg::KindOf<Args>::Read(wire)...};
    return wire.Ok() && wire.AtEnd() ? std::optional(std::move(values)) : std::nullopt;
  }

  // The value of the `arg::Attacker`, or 0 without one.
  static int AttackerIn(const arg::ValueOf<Args>&... values) { return (0 + ... + IdIfAttacker<Args>(values)); }

 private:
  template <class Arg>
  static int IdIfAttacker([[maybe_unused]] const arg::ValueOf<Arg>& value) {
    if constexpr (std::is_same_v<Arg, arg::Attacker>) return value;
    return 0;
  }
};

}  // namespace windup
