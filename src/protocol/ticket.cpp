/*
 * Issues and checks tickets whose text is a hex authentication code followed by a JSON array of
 * the claims. The code covers the claims exactly as they appear in the text, so checking needs no
 * re-encoding.
 */
#include "protocol/ticket.h"

#include <sodium.h>

#include <nlohmann/json.hpp>

#include "protocol/secrets.h"

namespace windup::protocol {
namespace {

constexpr std::size_t kSignatureLength = crypto_auth_BYTES * 2;

std::string Sign(const TicketKey& key, std::string_view claims) {
  static_assert(sizeof key.bytes == crypto_auth_KEYBYTES);
  StartCrypto();
  std::string signature(crypto_auth_BYTES, '\0');
  crypto_auth(reinterpret_cast<unsigned char*>(signature.data()), reinterpret_cast<const unsigned char*>(claims.data()),
              claims.size(), key.bytes.data());
  return ToHex(signature);
}

}  // namespace

TicketKey TicketKey::Generate() {
  TicketKey key;
  FillRandom(key.bytes);
  return key;
}

std::string IssueTicket(const TicketKey& key, const Ticket& ticket) {
  const std::string claims = nlohmann::json::array({ticket.playerId, ticket.displayName, ticket.expiresAt}).dump();
  return Sign(key, claims) + claims;
}

std::optional<Ticket> VerifyTicket(const TicketKey& key, std::string_view text, std::int64_t unixNow) {
  // Text no longer than a signature has no claims; this also ensures that the comparison below has
  // enough bytes to read.
  if (text.size() <= kSignatureLength || text.size() > kMaxTicketLength) return std::nullopt;
  const std::string_view claims = text.substr(kSignatureLength);
  // The comparison takes the same time wherever the first difference is.
  if (sodium_memcmp(Sign(key, claims).data(), text.data(), kSignatureLength) != 0) return std::nullopt;

  // parse() and at() throw on malformed input, so they must stay behind the signature check.
  const auto fields = nlohmann::json::parse(claims);
  Ticket ticket{fields.at(0).get<std::string>(), fields.at(1).get<std::string>(), fields.at(2).get<std::int64_t>()};
  if (unixNow >= ticket.expiresAt) return std::nullopt;
  return ticket;
}

}  // namespace windup::protocol
