#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/options.h"
#include "sim/simulation.h"

int main(int argc, char** argv) {
  using namespace windup;
  SimulationPlan plan;
  std::string match;
  std::string hero = "Scout";

  CLI::App app("Plays one match of Windup without a window, on virtual time, and reports on it as JSON.", "windup-sim");
  app.add_option("--match", match, "A map slot, 0 to 8, or impostor")->option_text("SCENE")->required();
  app.add_option("--hero", hero, "Of the players, who stand idle")->option_text("NAME");
  app.add_option("--seed", plan.playground.seed, "The same seed gives the same match")->option_text("N");
  app.add_option("--clients", plan.clients, "Players in the room, 1 to 10; 1 plays offline")
      ->check(CLI::Range(1, kTeamCount * kTeamSize))
      ->option_text("K");
  app.add_option("--master-leaves-at", plan.masterLeavesAt, "Counted from the start of the countdown")
      ->check(CLI::NonNegativeNumber)
      ->option_text("SECONDS");
  CLI11_PARSE(app, argc, argv);

  try {
    plan.scene = ParseMatchScene(match);
    plan.hero = ParseHero(hero);
    if (plan.masterLeavesAt && plan.clients == 1)
      throw std::invalid_argument("--master-leaves-at needs --clients 2 or more");
    fmt::print("{}\n", Simulate(plan).dump());
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "windup-sim: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
