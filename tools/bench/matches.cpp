/*
 * Measures matches without drawing them: how much faster than real time a whole one is simulated,
 * and how many bytes a client moves in a full room. MeasureRoom seats the heroes, puts an
 * autopilot in each seat, waits for the teams to meet and then compares the traffic counters from
 * before and after a fixed stretch of play.
 */
#include <algorithm>

#include "bench/autopilot.h"
#include "bench/parts.h"
#include "bench/report.h"
#include "content/match/match_slots.h"
#include "core/match/arena_manager.h"
#include "core/scene_ids.h"
#include "sim/simulation.h"

namespace windup::bench {
namespace {

constexpr int kLeastSpeedUp = 40;
constexpr int kMostDown = 6000;  // bytes a second
constexpr int kMostUp = 2000;
constexpr float kWireSeconds = 15;
constexpr float kLongestApproach = 20;  // seconds

// Of the client that has the most, in a full room of these heroes.
void MeasureRoom(std::string_view name, const std::vector<HeroId>& heroes) {
  Playground game({.frame = 1.f / 60});
  std::vector<Playground::Seat> seats;
  // Neighbouring seats go to different teams, and a list shorter than the room wraps around: with
  // nine heroes, seat 9 takes heroes[0] again. The list must not be empty, as its size is the
  // divisor.
  for (int seat = 0; seat < kTeamCount * kTeamSize; ++seat) {
    seats.emplace_back(heroes[seat % heroes.size()], seat % kTeamCount);
  }
  game.StartMatch(kFirstMatchScene, seats);
  std::vector<const Autopilot*> pilots;
  for (std::size_t seat = 0; seat < seats.size(); ++seat) {
    // Makes this seat's runtime the current one for one pass of the loop, so that the countdown
    // and the new pilot belong to this player.
    const Runtime::Scope scope(game[seat].runtime);
    ArenaManager::instan->timeWaitBattle = 1;
    Autopilot& pilot = NewObject("Autopilot").Add<Autopilot>();
    pilot.alwaysFires = true;
    pilots.push_back(&pilot);
  }
  // The approach is bounded, and its outcome is not consulted: after 20 seconds the measurement
  // goes ahead in any case.
  game.RunUntil([&] { return std::ranges::all_of(pilots, &Autopilot::SeesEnemy); }, kLongestApproach);

  // The counters run from the start of the connection, so joining and approaching must be
  // subtracted.
  std::vector<protocol::Traffic> before;
  for (std::size_t seat = 0; seat < seats.size(); ++seat) before.push_back(game[seat].line->Total());
  game.Run(kWireSeconds);
  protocol::Traffic most;
  for (std::size_t seat = 0; seat < seats.size(); ++seat) {
    const protocol::Traffic total = game[seat].line->Total();
    // The two maxima are kept apart, so the figures for down and up may come from different seats.
    most.received = std::max(most.received, total.received - before[seat].received);
    most.sent = std::max(most.sent, total.sent - before[seat].sent);
  }
  // 90,000 bytes received in the 15 seconds make 6000 a second, which just meets the target.
  AtMost(fmt::format("{}: down", name), most.received / kWireSeconds, kMostDown, "bytes/s");
  AtMost(fmt::format("{}: up", name), most.sent / kWireSeconds, kMostUp, "bytes/s");
}

}  // namespace

std::string SceneName(int scene) {
  const int slot = scene - kFirstMatchScene;
  // The impostor scene shows a word in place of its number, yet its map is looked up by slot like
  // the others.
  return fmt::format("{} ({})", scene == kImpostorScene ? "impostor" : std::to_string(slot), kMatchSlots.at(slot).map);
}

void MeasureSimulation() {
  Heading("A whole match on one core, without drawing: the battle's length over the processor time of it all");
  for (int scene = kFirstMatchScene; scene <= kImpostorScene; ++scene) {
    const nlohmann::ordered_json match = Simulate({.scene = scene});
    // A battle of 300 seconds that took 6 seconds of processor time gives 50, above the 40 that is
    // asked for.
    const double speedUp = match["battleSeconds"].get<double>() / match["cpuSeconds"].get<double>();
    AtLeast(fmt::format("scene {}", SceneName(scene)), speedUp, kLeastSpeedUp, "x real time");
  }
}

void MeasureWire() {
  Heading("The busiest client of ten who all move and fire, with packet headers");
  MeasureRoom("every hero", {kDovadar, kHeavy, kSniper, kSpy, kPyro, kMedic, kEngineer, kScout, kSoldier});
  MeasureRoom("ten Heavies", {kHeavy});
  MeasureRoom("ten Pyros", {kPyro});
  MeasureRoom("ten Medics", {kMedic});
}

}  // namespace windup::bench
