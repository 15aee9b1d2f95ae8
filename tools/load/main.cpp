#include <CLI/CLI.hpp>
#include <iostream>

#include "load/relay_load.h"
#include "protocol/relay/records.h"

int main(int argc, char** argv) {
  windup::load::RelayLoadOptions options;
  CLI::App app("Puts a relay under load on loopback and prints the figures as JSON.");
  app.option_defaults()->always_capture_default();
  app.add_option("--clients", options.clients, "Players in all")->check(CLI::Range(2, 1000));
  app.add_option("--room-size", options.roomSize, "Players in a room")
      ->check(CLI::Range(2, windup::protocol::kMaxRoomPlayers));
  app.add_option("--seconds", options.seconds, "Length of the measurement")->check(CLI::Range(1.0, 600.0));
  app.add_option("--threads", options.threads, "Threads that drive the players")->check(CLI::Range(1, 64));
  CLI11_PARSE(app, argc, argv);

  try {
    std::cout << windup::load::MeasureRelay(options).dump(2) << '\n';
  } catch (const std::exception& error) {
    std::cerr << "windup-load: " << error.what() << '\n';
    return 1;
  }
}
