/*
 * Scans the surroundings of the point every 0.75 seconds and sets the owner whose time
 * `KothManager` runs down. The loop runs on every client but acts on the master client alone, so a
 * new one takes over at its next scan.
 */
#include "modes/hill/koth_point_controller.h"

#include "modes/hill/koth_manager.h"
#include "modes/presence.h"
#include "platform/realtime/realtime.h"

namespace windup {
namespace {

constexpr float kScanInterval = 0.75f;  // seconds

}  // namespace

Routine KothPointController::Scan() {
  while (true) {
    co_await Seconds(kScanInterval);
    FindVisibleTargets();
  }
}

void KothPointController::FindVisibleTargets() {
  if (!Current<Realtime>().IsMaster()) return;
  KothManager& rules = *KothManager::instan;
  const auto [red, blue] = TeamsPresent(object->Position(), viewRadius, targetMask);
  // Both teams present, or neither, leaves the point to nobody.
  if (red != blue) {
    // Not sent from here: the next `SetTime` carries the owner to the others.
    rules.pointOwer = red ? kRedTeam : kBlueTeam;
  } else if (rules.pointOwer != KothManager::kNeutral) {
    rules.InitEmptyPoint();
  }
}

}  // namespace windup
