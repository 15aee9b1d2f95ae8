/*
 * Parses and prints the text form of a server's address. ServerAddress::Parse peels the text from
 * the front: scheme, then host and port, then an optional key, throwing at the first part that
 * does not fit. ToString writes a form that Parse accepts again.
 */
#include "protocol/backend/server_address.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "protocol/backend/whole_number.h"
#include "protocol/secrets.h"

namespace windup::protocol {
namespace {

constexpr std::string_view kKeyMarker = "/key/";
constexpr std::size_t kKeyDigits = 64;
constexpr int kMaxPort = 65535;

// Leaves the text untouched on a mismatch, so the caller can try another prefix.
bool Consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool IsHostName(std::string_view text) {
  // The unsigned type matters, as isalnum is undefined for negative values.
  const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; };
  return !text.empty() && std::ranges::all_of(text, allowed);
}

}  // namespace

std::optional<HostAndPort> HostAndPort::Parse(std::string_view text) {
  // Splits at the first colon, so "a:1:2" fails because "1:2" is no whole number.
  const std::size_t colon = text.find(':');
  if (colon == text.npos || !IsHostName(text.substr(0, colon))) return std::nullopt;
  const std::optional<int> port = ParseWholeNumber(text.substr(colon + 1));
  if (!port || *port < 1 || *port > kMaxPort) return std::nullopt;
  return HostAndPort{std::string(text.substr(0, colon)), *port};
}

ServerAddress ServerAddress::Parse(std::string_view text) {
  const bool secure = Consume(text, "https://");
  if (!secure && !Consume(text, "http://")) throw std::invalid_argument("A server address begins with https://");

  std::string authority(text.substr(0, text.find('/')));
  // Must come before the default port is added, while the authority is still as long as its part
  // of the text. After that, "games" under https becomes "games:443".
  text.remove_prefix(authority.size());
  if (authority.find(':') == authority.npos) authority += secure ? ":443" : ":80";
  const std::optional<HostAndPort> place = HostAndPort::Parse(authority);
  if (!place) throw std::invalid_argument("The server address has no valid host and port");
  if (!secure && !IsLoopback(place->host)) {
    throw std::invalid_argument("A server on another machine needs an https:// address");
  }

  ServerAddress address{secure, place->host, place->port};
  if (text.empty() || text == "/") return address;
  // A key is accepted only with https. FromHex serves as a check here; the digits are kept as
  // text.
  if (!secure || !Consume(text, kKeyMarker) || text.size() != kKeyDigits || !FromHex(text)) {
    throw std::invalid_argument("The server address ends in a damaged key; paste the whole line");
  }
  address.pinnedKey = text;
  return address;
}

std::string ServerAddress::ToString() const {
  return pinnedKey.empty() ? Origin() : fmt::format("{}{}{}", Origin(), kKeyMarker, pinnedKey);
}

std::string ServerAddress::Origin() const { return fmt::format("{}://{}:{}", secure ? "https" : "http", host, port); }

bool IsLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) != 1) return host == "localhost";
  // The shift by 24 bits leaves the first octet, so all of 127.x.x.x counts. Names other than
  // "localhost" are not looked up.
  return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

}  // namespace windup::protocol
