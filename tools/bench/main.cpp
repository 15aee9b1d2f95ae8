/*
 * Picks the measurements to run by the prefixes given on the command line and runs each in a
 * forked child, one after another. AllParts fixes their names and order, which the order of the
 * arguments does not change. The exit code tells whether each chosen part ran to its end; a missed
 * target shows only in the printed report.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>

#include "bench/machine.h"
#include "bench/parts.h"
#include "core/scene_ids.h"

namespace {

using namespace windup;
using namespace windup::bench;

struct Part {
  std::string name;
  std::function<void()> measure;
};

// One for each map. Between them they look through the heroes whose weapons fill most of the screen.
constexpr std::pair<int, HeroId> kFights[] = {{0, kPyro},    {1, kSniper},  {2, kHeavy}, {3, kSoldier},
                                              {4, kDovadar}, {6, kSoldier}, {7, kPyro}};

std::vector<Part> AllParts() {
  std::vector<Part> parts;
  for (const auto& fight : kFights) {
    // The number in the name is the map's offset from the first match scene: {4, kDovadar} becomes
    // "fight4".
    parts.push_back(
        {fmt::format("fight{}", fight.first), [fight] { MeasureFight(kFirstMatchScene + fight.first, fight.second); }});
  }
  parts.insert(parts.end(), {{"firsts", MeasureFirstUses},
                             {"menus", MeasureMenus},
                             {"simulation", MeasureSimulation},
                             {"launch", MeasureLaunch},
                             {"memory", MeasureMemory},
                             {"wire", MeasureWire},
                             {"browserfight", MeasureBrowserFight},
                             {"browservisits", MeasureBrowserVisits},
                             {"browserroom", MeasureBrowserRoom},
                             {"relay", MeasureRelay},
                             {"backend", MeasureBackend}});
  return parts;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<Part> parts = AllParts();
  // These two are no parts themselves, but prefixes that the check below must let through.
  std::vector<std::string> names = {"fight", "browser"};
  for (const Part& part : parts) names.push_back(part.name);

  std::vector<std::string> chosen;
  CLI::App app("Measures the game and its servers, and prints each figure beside its target.", "windup-bench");
  app.add_option("parts", chosen, "Only these; 'fight' is all of the fights, and 'browser' all of the browser's")
      ->check(CLI::IsMember(names));
  // Returns from main on a bad argument or on --help, before anything is measured.
  CLI11_PARSE(app, argc, argv);

  // The targets are those of a machine without a graphics card.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", false);
  // Even the description gets a child, so that this process opens no graphics context for the
  // later forks to inherit.
  bool ranThrough = InOwnProcess(DescribeMachine);
  for (const Part& part : parts) {
    // "fight" selects "fight0" and its siblings but not "browserfight", which merely contains it.
    const auto isMeant = [&](const std::string& name) { return part.name.starts_with(name); };
    // Unlike &&, the &= still evaluates its right side after a failure, so one broken part does
    // not stop those behind it.
    if (chosen.empty() || std::ranges::any_of(chosen, isMeant)) ranThrough &= InOwnProcess(part.measure);
  }
  return ranThrough ? EXIT_SUCCESS : EXIT_FAILURE;
}
