/*
 * Measures how smoothly the game draws: in a fight, at events that happen for the first time, and
 * in the menus. Each part sets up its own Viewer, brings the game to the wanted state, and reports
 * the tally of the stretch it watches against the limits below. What is run before a watched
 * stretch is left out of its figures.
 */
#include <stdexcept>

#include "bench/autopilot.h"
#include "bench/machine.h"
#include "bench/parts.h"
#include "bench/report.h"
#include "bench/viewer.h"
#include "core/match/arena_manager.h"
#include "core/scene_ids.h"
#include "heroes/hero.h"
#include "platform/input/input.h"

namespace windup::bench {
namespace {

constexpr int kMostTriangles = 40'000;
constexpr int kMostDrawCalls = 200;
constexpr int kLongestLoad = 1000;  // milliseconds
constexpr int kHitch = 50;          // milliseconds
constexpr float kFightSeconds = 15;

void ReportRate(std::string_view name, const FrameTally& tally) {
  AtLeast(name, tally.PerSecond(), kLeastFrameRate, "frames/s");
  // The tally holds a total, so it is divided by the frames.
  Figure("  processor time, all threads", tally.processor / tally.frames, "ms a frame");
}

// The thread's own time beside it tells a frame that worked long from one that waited.
void ReportLongest(std::string_view name, const FrameTally& tally) {
  AtMost(name, tally.longest, kHitch, "ms");
  Figure("  processor time, the game's thread", tally.longestOwnThread, "ms");
}

}  // namespace

void MeasureFight(int scene, HeroId hero) {
  Heading(fmt::format("A fight in scene {}, as the {}", SceneName(scene), kHeroNamesById[hero]));
  Viewer viewer;
  // Before the stopwatch starts, so that reaching the home screen is not counted as loading the
  // map.
  viewer.GoHome();
  const Stopwatch loading;
  viewer.Load(scene, hero);
  AtMost("the map's load", loading.Wall(), kLongestLoad, "ms");
  Figure("  processor time, the game's thread", loading.OwnThread(), "ms");

  viewer.StartBattle();
  const Autopilot& pilot = NewObject("Autopilot").Add<Autopilot>();
  // The 15 seconds start only at the first sighting, so they measure fighting and not the walk
  // there.
  viewer.SkipUntil("an enemy", [&] { return pilot.SeesEnemy(); });
  const FrameTally fight = viewer.Watch(kFightSeconds);
  ReportRate("average", fight);
  ReportLongest("longest frame", fight);
  AtMost("most triangles", fight.peak.triangles, kMostTriangles, "");
  AtMost("most draw calls", fight.peak.drawCalls, kMostDrawCalls, "");
}

// The order matters: one Viewer runs throughout, and each event must not have happened in it
// before its own stretch.
void MeasureFirstUses() {
  Heading("The longest frame when something happens for the first time");
  Viewer viewer;
  viewer.GoHome();
  viewer.Load(kFirstMatchScene, kEngineer);
  Character& hero = *ArenaManager::instan->playerCharacter;
  ArenaManager::instan->timeWaitBattle = 2;
  // Its tally is dropped, which keeps the frames right after the load out of the next figure.
  viewer.Watch(0.2f);
  ReportLongest("the bots arrive and the battle starts", viewer.Watch(4));

  hero.characterController->SwitchWeapon(1);
  hero.characterController->UITouchFireDown();
  ReportLongest("shot", viewer.Watch(1.5f));
  hero.characterController->UITouchFireUp();

  // Damage of the full maximum kills from any health up to it. The check below makes sure that the
  // figure is that of a death.
  hero.healthController->TouchDamage(static_cast<float>(hero.healthController->maxHealth), hero.playerID, true);
  ReportLongest("death", viewer.Watch(2));
  if (!hero.death) throw std::runtime_error("the hero did not die");
}

void MeasureMenus() {
  Heading("Menus");
  Viewer viewer;
  viewer.GoHome();
  ReportRate("home", viewer.Watch(2));
  for (const char* button : {"Heroes", "Friends"}) {
    if (!viewer.Tap(button)) throw std::runtime_error(fmt::format("there is no button {}", button));
    // Lets the screen open unmeasured, so the rate is that of the open menu.
    viewer.Watch(0.3f);
    ReportRate(button, viewer.Watch(1.5f));
    // Goes back with a full press and release, since the next button is looked for from there.
    Current<Input>().Push(KeyEvent{Key::Escape, true});
    Current<Input>().Push(KeyEvent{Key::Escape, false});
    viewer.game.Run(1);
  }
}

}  // namespace windup::bench
