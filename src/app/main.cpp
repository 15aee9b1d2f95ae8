#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "app/client.h"
#include "app/developer_console.h"
#include "app/embedded_server.h"
#include "app/main_loop.h"
#include "app/options.h"
#include "platform/assets/assets.h"
#include "platform/backend/curl_http_transport.h"
#include "platform/storage/temp_folder.h"
#include "protocol/relay/enet_transport.h"

namespace {

using namespace windup;

void RequireBundles() {
  const std::filesystem::path folder = ShippedStreamingFolder();
  if (std::error_code error; std::filesystem::is_empty(folder, error) || error) {
    throw std::runtime_error(fmt::format("the game's bundles are missing from {}; ./play bakes them", folder.string()));
  }
}

// Before the window opens, so that a folder that cannot be had is a line of complaint and no black window.
void MakeDataFolder(const Options& options) {
  std::error_code error;
  if (std::filesystem::exists(options.dataFolder, error) && !std::filesystem::is_directory(options.dataFolder, error)) {
    throw std::runtime_error(fmt::format("--data-dir names a file, not a folder: {}", options.dataFolder.string()));
  }
  const std::filesystem::path profile = options.ProfileFolder();
  if (std::filesystem::create_directories(profile, error); error) {
    throw std::runtime_error(fmt::format("cannot make the data folder {}: {}", profile.string(), error.message()));
  }
}

ClientSetup SetupFor(const Options& options, const protocol::ServerAddress& server, const Window& window) {
  const std::filesystem::path profile = options.ProfileFolder();
  return {.runtime = {.seed = options.seed.value_or(std::random_device()()),
                      .printFrom = options.developer ? Log::Level::Info : Log::Level::Error},
          .dataFolder = profile,
          .keyRing = KeyRing::OfDesktop(profile),
          .backend = std::make_unique<CurlHttpTransport>(server),
          .relay = std::make_shared<protocol::EnetDialer>(),
          .speakers = Speakers::Open(),
          .touchScreen = options.touch || window.HasTouchScreen(),
          .developerKeys = options.developer};
}

void Play(const Options& options) {
  RequireBundles();
  MakeDataFolder(options);
  Window window("Windup", options.size);

  // A match from the command line is played on an account, and a server, that are thrown away afterwards.
  std::optional<TempFolder> throwAway;
  std::optional<EmbeddedServer> ownServer;
  if (options.match) {
    ownServer.emplace(throwAway.emplace().Path());
  } else if (!options.server) {
    ownServer.emplace(options.dataFolder);
  }
  const protocol::ServerAddress server = ownServer ? ownServer->Address() : *options.server;

  const SystemClock clock;
  Client client(clock, SetupFor(options, server, window));
  if (options.developer) client.runtime.Install<DeveloperConsole>(STDIN_FILENO);
  client.Start(options.match ? std::optional(QuickMatch::Plan{*options.match, options.hero}) : std::nullopt);
  RunMainLoop(window, client.runtime);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = Options::Parse(argc, argv);
    options.help.empty() ? Play(options) : fmt::print("{}", options.help);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "windup: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
