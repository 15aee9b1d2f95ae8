/*
 * Counts the heroes around the cart at a fixed interval and turns the count into the follower's
 * `speedFactor`. The routine runs on every client but does its work only on the master, so a new
 * master takes over at its next scan. Once the payload is deployed, neither the lists nor the
 * speed change here.
 */
#include "modes/payload/bomb_cart_controller.h"

#include <algorithm>

#include "modes/payload/arena_payload_manager.h"
#include "modes/presence.h"
#include "modes/rail/coasterfollower_adv.h"
#include "platform/realtime/realtime.h"

namespace windup {
namespace {

constexpr float kScanInterval = 0.75f;  // seconds
constexpr std::size_t kMostPushers = 3;

}  // namespace

void BombCartController::OnStart() {
  // The follower's default is 0.1, with which the cart could roll unpushed until the first scan.
  coasterfollowerAdv->speedFactor = 0;
  StartRoutine(Scan());
}

Routine BombCartController::Scan() {
  while (true) {
    co_await Seconds(kScanInterval);
    FindVisibleTargets();
  }
}

void BombCartController::FindVisibleTargets() {
  if (!Current<Realtime>().IsMaster() || ArenaPayloadManager::instan->deployed) return;
  auto near = HeroesPresent(object->Position(), viewRadius, targetMask);
  redTeam = std::move(near[kRedTeam]);
  blueTeam = std::move(near[kBlueTeam]);
  UpdateSpeed();
}

void BombCartController::UpdateSpeed() {
  if (ArenaPayloadManager::instan->deployed) return;
  // With a `speedBase` of 0.02, two blue heroes alone give 0.04 and five give 0.06; a single red
  // one makes it 0.
  const std::size_t pushers = redTeam.empty() ? std::min(blueTeam.size(), kMostPushers) : 0;
  coasterfollowerAdv->speedFactor = speedBase * static_cast<float>(pushers);
}

}  // namespace windup
