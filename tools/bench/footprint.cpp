/*
 * Measures what the program costs beyond its frames: launch time, idle load and memory. The launch
 * part starts the real program as a process and follows it by the lines it prints, while the
 * memory part plays matches within this process and reads its own figures. An Autopilot plays each
 * match, and the result screens are tapped away to get home.
 */
#include <algorithm>

#include "bench/autopilot.h"
#include "bench/game_process.h"
#include "bench/machine.h"
#include "bench/parts.h"
#include "bench/report.h"
#include "bench/viewer.h"
#include "core/match/arena_manager.h"
#include "core/scene_ids.h"
#include "platform/world/scenes.h"

namespace windup::bench {
namespace {

constexpr int kLongestLaunch = 2000;  // milliseconds
constexpr int kMostMegabytes = 250;
constexpr int kMatches = 20;
constexpr int kMostGrowth = 5;  // megabytes, which the allocator's own ups and downs stay below
constexpr char kFrameReport[] = "frames a second";

// Sets the general match time and those numbered 1 to 6 alike, so that 20 matches stay short.
std::string ShortMatches() {
  constexpr int kSeconds = 20;
  nlohmann::json changes = {{"match_time", kSeconds}};
  for (int mode = 1; mode <= 6; ++mode) changes[fmt::format("match_time_{}", mode)] = kSeconds;
  return changes.dump();
}

void PlayAndGoHome(Viewer& viewer, int scene, HeroId hero) {
  viewer.Load(scene, hero);
  viewer.StartBattle();
  NewObject("Autopilot").Add<Autopilot>();
  viewer.SkipUntil("the match's end", [] { return ArenaManager::instan->endGame; });
  viewer.SkipUntil("the home screen", [&] {
    if (Current<Scenes>().ActiveIndex() == kHomeScene) return true;
    // Taps at most one button a call, the first in this order that can be tapped. The condition is
    // asked again until the home screen is active.
    std::ranges::any_of(std::array{"Collect", "No", "Home", "OK", "GoHome", "Close"},
                        [&](const char* button) { return viewer.Tap(button); });
    return false;
  });
  viewer.Watch(0.1f);
}

}  // namespace

void MeasureLaunch() {
  Heading("The real program, with its own server");
  {
    // Started before the process, so that its start is counted.
    const Stopwatch launch;
    GameProcess game;
    game.Await("Asking the player to sign in");
    AtMost("launch to the login form", launch.Wall(), kLongestLaunch, "ms");
    Figure("  processor time, all threads", game.ProcessorSeconds() * 1000, "ms");

    // Waits for one report first, so the idle stretch runs from one report to the next.
    game.Await(kFrameReport);
    const Stopwatch idling;
    const double before = game.ProcessorSeconds();
    game.Await(kFrameReport);
    // Processor time is in seconds and wall time in milliseconds: 0.1 s over 1000 ms is 10 %.
    Figure("idle there", 100 * (game.ProcessorSeconds() - before) / (idling.Wall() / 1000), "% of a core");
  }
  // A second process, begun after the block above has destroyed the first.
  GameProcess game({"--match=0"});
  game.Await(kFrameReport);
  AtMost("most memory, into a match", game.PeakMegabytes(), kMostMegabytes, "MB");
}

void MeasureMemory() {
  Heading(fmt::format("Memory over {} matches in a row, on every map and by way of the home screen", kMatches));
  Viewer viewer(ShortMatches());
  viewer.GoHome();
  double halfway = 0;
  for (int match = 0; match < kMatches; ++match) {
    PlayAndGoHome(viewer, kFirstMatchScene + match % kMapSlotCount, static_cast<HeroId>(match % kHeroCount));
    if (match == 0) Figure("after the first", Megabytes("VmRSS"), "MB");
    // Taken after the tenth match. Maps and heroes go round in turn, so neither may number more
    // than ten, or a first load would count as growth.
    if (match + 1 == kMatches / 2) halfway = Megabytes("VmRSS");
  }
  Figure("halfway, with every map and hero seen", halfway, "MB");
  AtMost("growth from there to the end", Megabytes("VmRSS") - halfway, kMostGrowth, "MB");
  // VmHWM is the peak of the whole process, not only of these matches.
  AtMost("most at any time", Megabytes("VmHWM"), kMostMegabytes, "MB");
}

}  // namespace windup::bench
