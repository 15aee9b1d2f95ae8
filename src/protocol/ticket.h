#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace windup::protocol {

// The backend's word to a relay on who a player is.
struct Ticket {
  std::string playerId;
  std::string displayName;
  std::int64_t expiresAt = 0;  // Unix seconds
};

constexpr std::int64_t kTicketLifetime = 120;  // seconds
constexpr std::size_t kMaxTicketLength = 512;  // of the text form

// The secret that the backends and relays of one deployment share.
struct TicketKey {
  static TicketKey Generate();

  std::array<unsigned char, 32> bytes{};
};

// The signed, printable form of a ticket. A client only passes it on.
std::string IssueTicket(const TicketKey& key, const Ticket& ticket);

// Nothing if the text is malformed, was not signed with this key, or has expired.
std::optional<Ticket> VerifyTicket(const TicketKey& key, std::string_view text, std::int64_t unixNow);

}  // namespace windup::protocol
