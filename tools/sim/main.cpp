/*
 * Turns the command line into a plan, has it simulated and prints the report as JSON on standard
 * output; errors go to standard error with a failing exit code. CLI11 checks each value by itself
 * during the parse. Names of scenes and heroes, and rules that involve two options, are checked
 * afterwards inside the try block.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/options.h"
#include "sim/simulation.h"

namespace {

using namespace windup;

// The options write straight into `line`, which therefore has to live until the parse is over. An
// option that is left out keeps the value the field already has.
void AddLineOptions(CLI::App& app, protocol::LineConditions& line) {
  app.add_option("--delay", line.delay, "Of every player's line, each way")
      ->check(CLI::NonNegativeNumber)
      ->option_text("SECONDS");
  app.add_option("--jitter", line.jitter, "Up to this much more delay")
      ->check(CLI::NonNegativeNumber)
      ->option_text("SECONDS");
  app.add_option("--loss", line.loss, "The share of packets lost")->check(CLI::Range(0.0, 1.0))->option_text("0-1");
}

// `kind` is apart from `mishap` because its presence decides whether there is a mishap at all:
// without --mishap it stays empty, and main leaves the other values out of the plan.
void AddMishapOptions(CLI::App& app, std::optional<Mishap::Kind>& kind, Mishap& mishap) {
  // CheckedTransformer keeps its own copy of a map, so these locals may end before the parse. A
  // word that is not among the keys fails the parse.
  const std::map<std::string, Mishap::Kind> kinds = {{"leaves", Mishap::Kind::Leaves},
                                                     {"vanishes", Mishap::Kind::Vanishes},
                                                     {"pauses", Mishap::Kind::Pauses},
                                                     {"relay-dies", Mishap::Kind::RelayDies}};
  const std::map<std::string, MatchPhase> phases = {{"countdown", MatchPhase::Countdown},
                                                    {"battle", MatchPhase::Battle},
                                                    {"end", MatchPhase::EndSequence},
                                                    {"credit", MatchPhase::CoinCredit}};
  app.add_option("--mishap", kind, "What goes wrong: leaves, vanishes, pauses or relay-dies")
      ->transform(CLI::CheckedTransformer(kinds))
      ->option_text("KIND");
  app.add_option("--mishap-player", mishap.player, "To whom it happens; 0 is the master client")
      ->check(CLI::NonNegativeNumber)
      ->option_text("N");
  app.add_option("--mishap-phase", mishap.phase, "When: countdown, battle, end or credit")
      ->transform(CLI::CheckedTransformer(phases))
      ->option_text("PHASE");
  app.add_option("--mishap-at", mishap.at, "Into that phase")->check(CLI::NonNegativeNumber)->option_text("SECONDS");
  app.add_option("--mishap-seconds", mishap.seconds, "How long a pause lasts")
      ->check(CLI::NonNegativeNumber)
      ->option_text("SECONDS");
}

}  // namespace

int main(int argc, char** argv) {
  SimulationPlan plan;
  // Kept as text, like the hero, until ParseMatchScene and ParseHero turn them into values of the
  // plan.
  std::string match;
  std::string hero = "Scout";
  std::optional<Mishap::Kind> mishapKind;
  Mishap mishap;

  CLI::App app("Plays one match of Windup without a window, on virtual time, and reports on it as JSON.", "windup-sim");
  app.add_option("--match", match, "A map slot, 0 to 8, or impostor")->option_text("SCENE")->required();
  app.add_option("--hero", hero, "Of the players, who stand idle")->option_text("NAME");
  app.add_option("--seed", plan.playground.seed, "The same seed gives the same match")->option_text("N");
  // The limit is computed from the team constants, but the 10 in the help text is written out, so
  // a change of team size has to touch both.
  app.add_option("--clients", plan.clients, "Players in the room, 1 to 10; 1 plays offline")
      ->check(CLI::Range(1, kTeamCount * kTeamSize))
      ->option_text("K");
  app.add_option("--frame", plan.playground.frame, "The step of every frame, as a slow device draws them")
      ->check(CLI::PositiveNumber)
      ->option_text("SECONDS");
  app.add_option("--title", plan.playground.titleChanges, "A JSON object whose keys replace those of the title data")
      ->option_text("JSON");
  app.add_option("--master-leaves-at", plan.masterLeavesAt, "Counted from the start of the countdown")
      ->check(CLI::NonNegativeNumber)
      ->option_text("SECONDS");
  AddLineOptions(app, plan.line);
  AddMishapOptions(app, mishapKind, mishap);
  // Returns from main on --help or a bad option, before anything is simulated.
  CLI11_PARSE(app, argc, argv);

  try {
    plan.scene = ParseMatchScene(match);
    plan.hero = ParseHero(hero);
    // A single client plays offline and has nobody to leave the match to.
    if (plan.masterLeavesAt && plan.clients == 1)
      throw std::invalid_argument("--master-leaves-at needs --clients 2 or more");
    if (mishapKind) {
      if (plan.masterLeavesAt) throw std::invalid_argument("--mishap and --master-leaves-at cannot be combined");
      // Players count from 0, so with four clients 3 is the last one allowed. This depends on
      // another option, so it has to wait until both are parsed.
      if (mishap.player >= plan.clients) throw std::invalid_argument("--mishap-player must be below --clients");
      mishap.kind = *mishapKind;
      plan.mishap = mishap;
    }
    // The whole match runs before anything is printed, so one that throws leaves standard output
    // empty.
    fmt::print("{}\n", Simulate(plan).dump());
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "windup-sim: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
