/*
 * Turns the command line into one HostSettings, runs a Host with it and sleeps until SIGTERM or
 * SIGINT. The defaults go into the settings first, CLI11 then writes the given options over them,
 * and the Host gets the result only after the whole line has parsed. The stop signals have to be
 * blocked before the Host exists, because threads inherit the signal mask of their creator. An
 * exception from starting up travels to `main`, which prints it to stderr and returns a failing
 * exit code.
 */
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <unistd.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <cstdlib>

#include "protocol/backend/server_address.h"
#include "protocol/relay/records.h"
#include "server/host/host.h"
#include "server/host/terminal_qr_code.h"

namespace {

using namespace windup;
using server::HostSettings;

// The web build's folder beside this program, if there is one.
std::filesystem::path DefaultWebFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "web";
  // Without the check of `error`, a failed read of the link would leave the relative path "web",
  // which would then be looked up in the working directory.
  return !error && std::filesystem::is_directory(folder) ? folder : std::filesystem::path();
}

// A variable that is set but empty counts as unset for XDG_DATA_HOME. With HOME=/srv/game and no
// XDG_DATA_HOME the result is /srv/game/.local/share/windup-server; without HOME it is relative to
// the working directory.
std::filesystem::path DefaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::filesystem::path(data) / "windup-server";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/windup-server";
}

// `text` is "HOST:PORT" or "REGION=HOST:PORT".
void AddRelay(server::BackendSettings& backend, const std::string& text) {
  const std::size_t equals = text.find('=');
  const auto place = protocol::HostAndPort::Parse(equals == text.npos ? text : text.substr(equals + 1));
  // CLI::ValidationError is a parse error to CLI11, so a bad relay is reported like any other
  // wrong option, before anything has started.
  if (!place) throw CLI::ValidationError("--relay", text + " is not [REGION=]HOST:PORT");
  if (equals == text.npos) {
    backend.relay = *place;
    return;
  }
  const std::string region = text.substr(0, equals);
  if (std::ranges::count(protocol::kRegions, region) == 0)
    throw CLI::ValidationError("--relay", region + " is no region");
  // The last relay given for a region wins, as does the last one given without a region.
  backend.regionRelays[region] = *place;
}

// The options hold on to `settings` by reference and write to it during the parse, after this
// function has returned, so the caller's object must outlive the parse.
void AddHostingOptions(CLI::App& app, HostSettings& settings) {
  const CLI::Range ports(0, 65535);
  app.add_option("--data-dir", settings.dataFolder, "Accounts, keys and your own title data and catalog");
  app.add_option("--listen", settings.listen, "0.0.0.0 lets other machines in")->check(CLI::ValidIPV4);
  app.add_option("--public-host", settings.publicHost, "The name or address at which players reach this machine");
  app.add_option("--backend-port", settings.backendPort, "TCP; 0 takes any free one")->check(ports);
  app.add_option("--relay-port", settings.relayPort, "UDP, and TCP for browsers; 0 takes any free one")->check(ports);
  app.add_option("--database", settings.database, "postgresql://... or an SQLite file")->envname("WINDUP_DATABASE");
  app.add_flag_callback(
      "--no-backend", [&] { settings.runBackend = false; }, "Run the relay alone");
  // The exclusion works in both directions, so at least one of the backend and the relay runs.
  app.add_flag_callback(
         "--no-relay", [&] { settings.runRelay = false; }, "Run the backend alone")
      ->excludes("--no-backend");
  app.add_option_function<std::vector<std::string>>(
      "--relay",
      [&](const auto& texts) {
        for (const auto& text : texts) AddRelay(settings.backend, text);
      },
      "[REGION=]HOST:PORT: the relay of one region, or of all the others");

  app.add_flag("--tls", settings.tlsOnLoopback, "Use TLS on loopback too");
  auto* certificate = app.add_option("--certificate", settings.certificateFile, "PEM; without it one is self-signed");
  // Each of the two options needs the other, which keeps the rule of HostSettings that both files
  // are given or neither.
  certificate->needs(
      app.add_option("--key", settings.keyFile, "The certificate's private key, PEM")->needs(certificate));
  app.add_option("--workers", settings.httpWorkers, "Connections served at once")->check(CLI::Range(2, 1024));
  app.add_option("--web", settings.webFolder, "The game for browsers, served by the backend; '' for none");
}

void AddAccountOptions(CLI::App& app, server::BackendSettings& backend) {
  app.add_option("--session-days", backend.sessionDays, "How long a login lasts")->check(CLI::Range(1, 365));
  app.add_option("--hash-passes", backend.hashCost.passes, "Argon2id passes")->check(CLI::Range(1, 16));
  // The memory is in KiB, so the upper limit of 1 << 22 is 4 GiB for one hash. Up to
  // `--concurrent-hashes` of them can be in use at once.
  app.add_option("--hash-memory", backend.hashCost.memory, "Argon2id memory, KiB")->check(CLI::Range(8, 1 << 22));
  app.add_option("--concurrent-hashes", backend.concurrentHashes, "Passwords hashed at once")->check(CLI::Range(1, 64));
  app.add_option("--match-reward-interval", backend.matchRewardInterval, "Least seconds between match rewards")
      ->check(CLI::Range(0, 3600));
  app.add_option("--advert-rewards-per-day", backend.advertRewardsPerDay, "Per player")->check(CLI::Range(0, 100'000));
  app.add_flag("--allow-client-grants", backend.allowClientGrants, "Let clients add currency and set their score");
}

// The lines that players need: the command for the desktop and, where this server serves the game for browsers, the
// page's address, which a phone's camera can also read from the QR code below it, unless no phone can reach it.
void PrintInvitation(const protocol::ServerAddress& address, bool servesBrowsers, bool qrCode) {
  fmt::print("Players join with:\n./play --server {}\n", address.ToString());
  if (!servesBrowsers) return;
  const std::string page = address.Origin() + "/";
  fmt::print("or in a browser at {}\n", page);
  if (!qrCode || protocol::IsLoopback(address.host)) return;
  try {
    fmt::print("{}", server::TerminalQrCode(page).Draw());
  } catch (const std::runtime_error& error) {
    spdlog::warn("{}", error.what());  // the address alone serves as well
  }
}

void ServeUntilStopped(const HostSettings& settings, bool qrCode) {
  // Blocked before any thread starts, so that they all reach the wait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // Lives until this function returns, so the servers run through the wait below and are taken
  // down after it.
  const server::Host host(settings);
  spdlog::info("Data folder: {}", settings.dataFolder.string());
  if (settings.runRelay) spdlog::info("Relay on UDP port {}", host.RelayPort());
  if (host.Address()) PrintInvitation(*host.Address(), host.ServesBrowsers(), qrCode);
  // Output to a pipe or a file is buffered in full, and the invitation would stay in the buffer
  // for as long as the wait lasts.
  std::fflush(stdout);

  int received = 0;
  // A stop signal that came while the Host was starting is still pending, as it is blocked, and
  // ends this wait at once.
  sigwait(&stopSignals, &received);
  spdlog::info("Stopping");
}

}  // namespace

int main(int argc, char** argv) {
  HostSettings settings{.dataFolder = DefaultDataFolder(), .webFolder = DefaultWebFolder()};
  CLI::App app("Hosts Windup's accounts and rooms.");
  // Must come before the options are added, since each copies these defaults when it is created.
  // It makes the help show the values that the fields hold at that moment.
  app.option_defaults()->always_capture_default();
  AddHostingOptions(app, settings);
  AddAccountOptions(app, settings.backend);
  bool qrCode = isatty(STDOUT_FILENO);
  app.add_flag("--qr-code", qrCode, "Draw the phones' address as a QR code; the default on a terminal");
  // The macro returns from `main` by itself, after `--help` as well as after a wrong option.
  CLI11_PARSE(app, argc, argv);

  try {
    ServeUntilStopped(settings, qrCode);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "windup-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
