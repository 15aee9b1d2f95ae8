/*
 * Starts the relay, the backend or both in one process from a single set of settings. The
 * constructor prepares what they share, the data folder, the ticket key and the TLS identity, and
 * then starts the relay before the backend. The relay runs on its own thread, while the backend is
 * reached through an HTTP front that may also serve a web client. The helpers work out which
 * addresses players use, and these also decide whether TLS is needed and what its certificate
 * names.
 */
#include "server/host/host.h"

#include <arpa/inet.h>
#include <fmt/ranges.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "protocol/atomic_file.h"
#include "protocol/relay/enet_transport.h"
#include "protocol/secrets.h"
#include "server/relay/player_listener.h"
#include "server/relay/relay.h"

namespace windup::server {
namespace {

namespace fs = std::filesystem;

constexpr double kRelayPatience = 0.05;  // seconds; also the longest that stopping waits for the relay

void CreatePrivateFile(const fs::path& file, std::string_view content) {
  if (const std::error_code error = WriteAtomically(file, content)) throw std::system_error(error, file);
}

// The file holds the key as hex on its first line. Only a host that runs the backend may create
// it; a relay on its own needs a copy, since both sides must hold the same key. A new key is read
// back from the file, so it passes the same check as an old one.
protocol::TicketKey LoadTicketKey(const fs::path& file, bool mayCreate) {
  protocol::TicketKey key;
  if (!fs::exists(file)) {
    if (!mayCreate) throw std::runtime_error(fmt::format("Copy the backend's ticket key to {}", file.string()));
    CreatePrivateFile(file, protocol::RandomHex(key.bytes.size()) + "\n");
  }
  // A failed read or decoding becomes empty text, so the length check below reports these cases as
  // well as a key of the wrong size.
  const std::string text = ReadWholeFile(file).value_or("");
  const std::string bytes = protocol::FromHex(text.substr(0, text.find('\n'))).value_or("");
  if (bytes.size() != key.bytes.size()) throw std::runtime_error(fmt::format("{} is damaged", file.string()));
  std::ranges::copy(bytes, key.bytes.begin());
  return key;
}

// SQLite would let every user read a file that it creates itself.
std::string PrivateDatabaseFile(const fs::path& folder) {
  const fs::path file = folder / "accounts.db";
  if (!fs::exists(file)) CreatePrivateFile(file, "");
  return file;
}

// The IPv4 addresses of this machine's working network interfaces, in their order, and those of the loopback if asked.
std::vector<std::string> NetworkAddresses(bool withLoopback) {
  std::vector<std::string> addresses;
  ifaddrs* all = nullptr;
  // A failure looks the same to the callers as a machine without a network.
  if (getifaddrs(&all) != 0) return addresses;
  for (const ifaddrs* one = all; one; one = one->ifa_next) {
    const bool usable = (one->ifa_flags & IFF_RUNNING) && (withLoopback || !(one->ifa_flags & IFF_LOOPBACK));
    // An interface may have no address at all, so the pointer is tested before its family is read.
    if (!usable || !one->ifa_addr || one->ifa_addr->sa_family != AF_INET) continue;
    char text[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(one->ifa_addr)->sin_addr, text, sizeof text);
    addresses.emplace_back(text);
  }
  freeifaddrs(all);
  return addresses;
}

// Only this exact text counts as everywhere; other values are treated as one particular address.
bool ListensEverywhere(const HostSettings& settings) { return settings.listen == "0.0.0.0"; }

// How players reach this machine: as said, else where it listens, else at the first address of its network.
std::string PublicHost(const HostSettings& settings) {
  if (!settings.publicHost.empty()) return settings.publicHost;
  if (!ListensEverywhere(settings)) return settings.listen;
  const std::vector<std::string> addresses = NetworkAddresses(false);
  return addresses.empty() ? "127.0.0.1" : addresses.front();
}

// What the self-signed certificate names: the public host and every address that the backend listens on.
std::set<std::string> CertificateNames(const HostSettings& settings) {
  std::set<std::string> names = {PublicHost(settings)};
  if (!ListensEverywhere(settings)) {
    names.insert(settings.listen);
    return names;
  }
  // Loopback is included because clients on this machine can connect through it too. The set
  // absorbs the public host if it turns up again here.
  for (std::string& address : NetworkAddresses(true)) names.insert(std::move(address));
  return names;
}

}  // namespace

Host::Host(HostSettings given) : settings(std::move(given)) {
  // create_directories returns true only if it made the folder, so the permissions of an existing
  // one are left alone.
  if (fs::create_directories(settings.dataFolder)) fs::permissions(settings.dataFolder, fs::perms::owner_all);
  // Must come before both starts: the relay and the backend take their key from settings.backend.
  settings.backend.ticketKey = LoadTicketKey(settings.dataFolder / "ticket.key", settings.runBackend);
  tls = ChooseTls();
  if (settings.runRelay) StartRelay();
  if (settings.runBackend) StartBackend();
}

void Host::StartRelay() {
  const RelaySettings relaySettings{.log = [](std::string_view line) { spdlog::info("Relay: {}", line); }};
  WebRelayListener listener =
      ListenForPlayers({.host = settings.listen, .port = static_cast<std::uint16_t>(settings.relayPort), .tls = tls});
  // Keeps the port that the listener reports, which StartBackend passes on if the backend's
  // settings name none.
  settings.relayPort = listener.port;
  auto relay = std::make_unique<Relay>(std::move(listener.transport), clock, settings.backend.ticketKey, relaySettings);
  // The thread's function owns the relay, so nothing else touches it once it runs. Destroying the
  // jthread requests a stop and joins, and the loop sees the request after its current Service
  // call.
  relayThread = std::jthread([relay = std::move(relay)](const std::stop_token& stop) {
    while (!stop.stop_requested()) relay->Service(kRelayPatience);
  });
}

void Host::StartBackend() {
  BackendSettings own = settings.backend;
  own.database = settings.database.empty() ? PrivateDatabaseFile(settings.dataFolder) : settings.database;
  if (own.relay.port == 0) own.relay.port = settings.relayPort;
  // Must follow the filling in of the relay's port, which the site's sources contain, and precede
  // the move of `own`.
  site = LoadSite(own);
  backend = std::make_unique<BackendService>(std::move(own), GameData::Load(settings.dataFolder), clock);

  front = std::make_unique<HttpFront>(
      *backend, HttpSettings{settings.listen, settings.backendPort, tls, settings.httpWorkers, site});
  // The port is asked of the running front instead of being copied from the settings. Without TLS
  // there is no key to pin, and the text stays empty.
  address = {tls.has_value(), PublicHost(settings), front->Port(), tls ? tls->KeyToPin() : ""};
}

// Here `backend` is the parameter, not the member, which is not built yet. A missing folder is
// only logged, and the backend then runs without a site.
std::shared_ptr<const Site> Host::LoadSite(const BackendSettings& backend) const {
  if (settings.webFolder.empty()) return nullptr;
  if (!fs::is_directory(settings.webFolder)) {
    spdlog::info("No client for browsers: {} is no folder", settings.webFolder.string());
    return nullptr;
  }
  // The page reaches the backend's own relay by the name by which it reached the backend, which may be any.
  std::vector<protocol::HostAndPort> relays{backend.relay};
  for (const auto& [region, relay] : backend.regionRelays) relays.push_back(relay);
  std::vector<std::string> sources;
  for (const auto& [host, port] : relays)
    sources.push_back(fmt::format("{}://{}:{}", tls ? "wss" : "ws", host.empty() ? "*" : host, port));
  return Site::Load(settings.webFolder, fmt::format("{}", fmt::join(sources, " ")));
}

// A configured certificate comes first. TLS is left out only if both the listening address and the
// public host are loopback and tlsOnLoopback is off. A loopback listener with an outside public
// name therefore still gets a self-signed certificate.
std::optional<TlsIdentity> Host::ChooseTls() const {
  if (!settings.certificateFile.empty()) return TlsIdentity(settings.certificateFile, settings.keyFile);
  const bool local = protocol::IsLoopback(settings.listen) && protocol::IsLoopback(PublicHost(settings));
  if (local && !settings.tlsOnLoopback) return std::nullopt;
  return TlsIdentity::SelfSigned(settings.dataFolder, CertificateNames(settings));
}

}  // namespace windup::server
