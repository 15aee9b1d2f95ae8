/*
 * Turns the command line into options for one of two load tests, runs it and prints its report as
 * JSON. The relay is the default, and the subcommand "backend" replaces it. Both structs are
 * filled by CLI11 through references, so they are declared before the parser and read only after
 * parsing.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "load/backend_load.h"
#include "load/relay_load.h"
#include "protocol/relay/records.h"

namespace {

using namespace windup::load;

void AddOptions(CLI::App& app, RelayLoadOptions& options) {
  app.add_option("--clients", options.clients, "Players in all")->check(CLI::Range(2, 1000));
  app.add_option("--room-size", options.roomSize, "Players in a room")
      ->check(CLI::Range(2, windup::protocol::kMaxRoomPlayers));
  app.add_option("--seconds", options.seconds, "Length of the measurement")->check(CLI::Range(1.0, 600.0));
  app.add_option("--threads", options.threads, "Threads that drive the players")->check(CLI::Range(1, 64));
  app.add_flag("--websocket", options.overWebSocket, "The players dial over WebSocket, as browsers do");
}

void AddOptions(CLI::App& app, BackendLoadOptions& options) {
  // The command line wins over the environment variable, which in turn wins over the struct's
  // default.
  app.add_option("--database", options.database, "postgresql://... of a scratch database; otherwise SQLite")
      ->envname("WINDUP_TEST_DATABASE");
  app.add_option("--clients", options.clients, "Connections at once")->check(CLI::Range(1, 500));
  app.add_option("--seconds", options.seconds, "Length of each measurement")->check(CLI::Range(1.0, 600.0));
  app.add_flag("--tls", options.tls, "Use TLS");
}

}  // namespace

int main(int argc, char** argv) {
  RelayLoadOptions relay;
  BackendLoadOptions backend;
  CLI::App app("Puts a relay, or a backend, under load on loopback and prints the figures as JSON.");
  // Makes the help show the structs' initial values. It affects only options added later, so it
  // stands before both calls of AddOptions.
  app.option_defaults()->always_capture_default();
  AddOptions(app, relay);
  // The subcommand has its own set of names, so its --clients does not clash with the relay's.
  AddOptions(*app.add_subcommand("backend", "Measure the backend in place of the relay"), backend);
  CLI11_PARSE(app, argc, argv);

  try {
    // Only the chosen test runs, and its report is complete before anything is written, so a test
    // that throws leaves standard output empty.
    std::cout << (app.got_subcommand("backend") ? MeasureBackend(backend) : MeasureRelay(relay)).dump(2) << '\n';
  } catch (const std::exception& error) {
    std::cerr << "windup-load: " << error.what() << '\n';
    return 1;
  }
}
