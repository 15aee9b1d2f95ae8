/*
 * Runs the program from its command line to its exit status. Play checks the bundles and the data
 * folder first, then makes the window, a server of its own if one is needed, and the client, and
 * hands them all to the main loop. Whatever fails on the way throws, and main turns it into one
 * line on the error stream and a failing status.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "app/client.h"
#include "app/developer_console.h"
#include "app/main_loop.h"
#include "app/options.h"
#include "platform/assets/assets.h"
#include "platform/backend/own_server.h"
#include "platform/backend/platform_services.h"
#include "platform/storage/temp_folder.h"

namespace {

using namespace windup;

void RequireBundles() {
  const std::filesystem::path folder = ShippedStreamingFolder();
  // A missing folder shows in `error`, an empty one in the result; the order of the two tests
  // matters, because is_empty is what sets `error`.
  if (std::error_code error; std::filesystem::is_empty(folder, error) || error) {
    throw std::runtime_error(fmt::format("the game's bundles are missing from {}; ./play bakes them", folder.string()));
  }
}

// Before the window opens, so that a folder that cannot be had is a line of complaint and no black window.
void MakeDataFolder(const Options& options) {
  std::error_code error;
  // A path that does not exist yet passes, since it is made below.
  if (std::filesystem::exists(options.dataFolder, error) && !std::filesystem::is_directory(options.dataFolder, error)) {
    throw std::runtime_error(fmt::format("--data-dir names a file, not a folder: {}", options.dataFolder.string()));
  }
  const std::filesystem::path profile = options.ProfileFolder();
  // The result is not used, because it is false for a folder that already exists; only `error`
  // tells of a failure.
  if (std::filesystem::create_directories(profile, error); error) {
    throw std::runtime_error(fmt::format("cannot make the data folder {}: {}", profile.string(), error.message()));
  }
}

ClientSetup SetupFor(const Options& options, const protocol::ServerAddress& server, const Window& window) {
  const std::filesystem::path profile = options.ProfileFolder();
  // Without --seed each run draws a new one.
  return {.runtime = {.seed = options.seed.value_or(std::random_device()()),
                      .printFrom = options.developer ? Log::Level::Info : Log::Level::Error},
          .dataFolder = profile,
          .keyRing = OpenKeyRing(profile),
          .backend = OpenBackendTransport(server),
          .relay = OpenRelayDialer(server),
          .speakers = Speakers::Open(),
          .touchScreen = options.touch || window.HasTouchScreen(),
          .developerKeys = options.developer};
}

// What one game holds, made in this order and destroyed in the reverse.
struct Game {
  explicit Game(const Options& options) : window("Windup", options.size) {}

  // The order matters at the end: the client goes first, while its clock, its server and its
  // window still exist, and the server goes before the throw-away folder that holds its data.
  Window window;
  std::optional<TempFolder> throwAway;
  std::unique_ptr<OwnServer> ownServer;
  SystemClock clock;
  std::optional<Client> client;
};

void Play(const Options& options) {
  RequireBundles();
  MakeDataFolder(options);
  // Shared, because the main loop keeps its own hold on the game and may outlast this function.
  const auto game = std::make_shared<Game>(options);

  // A match from the command line is played on an account, and a server, that are thrown away afterwards.
  if (options.match) {
    // Tested first, so --match gets a local server even if --server is given as well.
    game->ownServer = StartOwnServer(game->throwAway.emplace().Path());
  } else if (!options.server) {
    game->ownServer = StartOwnServer(options.dataFolder);
  }
  // The option can be read without a test: the branches above start no server only when it is set.
  const protocol::ServerAddress server = game->ownServer ? game->ownServer->Address() : *options.server;

  Client& client = game->client.emplace(game->clock, SetupFor(options, server, game->window));
  if (options.developer) client.runtime.Install<DeveloperConsole>(STDIN_FILENO);
  client.Start(options.match ? std::optional(QuickMatch::Plan{*options.match, options.hero}) : std::nullopt);
  RunMainLoop(game->window, client.runtime, game);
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
