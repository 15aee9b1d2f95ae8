/*
 * Keeps a copy of the tank's health on each client by sending every hit and applying it locally as
 * well. A hit comes in through `TouchDamage` where it is dealt and through the remote call
 * elsewhere, and both lead to `TakeDamage`. When the health is used up, the master goes on to
 * `Death`, which tells the others, wins the match and removes the tank. `IsInPlay` guards both
 * steps, so late calls change nothing.
 */
#include "modes/robots/tank_health_controller.h"

#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"
#include "core/net/call_arguments.h"
#include "heroes/character.h"
#include "heroes/ui_on_health_controller.h"
#include "modes/robots/arena_robots_controller.h"
#include "modes/robots/tank_controller.h"
#include "platform/realtime/realtime.h"
#include "platform/ui/image.h"

namespace windup {
namespace {

constexpr RemoteCall<arg::Amount, arg::Attacker> kTakeDamage{"RPC_TakeDamage", To::Others, From::Attacker};
constexpr RemoteCall<arg::PlayerID> kDeath{"RPC_Death", To::Others, From::Master};

constexpr float kNumberInterval = 0.4f;  // seconds
constexpr float kNumberHeight = 3;

}  // namespace

void TankHealthController::OnCreate() {
  numberInterval = kNumberInterval;
  numberHeight = kNumberHeight;
  NetView& view = *tankController->netView;
  // The call doesn't carry `nl`, and `TakeDamage` makes no use of it here, so false will do.
  view.On(kTakeDamage, this, [this](float damage, std::uint8_t otherID) { TakeDamage(damage, otherID, false); });
  view.On(kDeath, this, &TankHealthController::Death);
}

void TankHealthController::StartRun() {
  // The base class goes first, so that the bar is filled from the health it leaves.
  HealthController::StartRun();
  HeadUI->SetActive(true);
  ShowBar();
}

// Not before it has started, nor once the match is decided.
bool TankHealthController::IsInPlay() const { return object->IsActive() && !ArenaManager::instan->endGame; }

void TankHealthController::ShowBar() { uIOnHealth->fillHealth->fillAmount = Clamp01(currentHealth / maxHealth); }

void TankHealthController::TouchDamage(float damage, std::uint8_t otherCharacterID, bool nl) {
  // The others get the hit as it was dealt, and every copy tests it in its own `TakeDamage`.
  tankController->netView->Send(kTakeDamage, damage, otherCharacterID);
  TakeDamage(damage, otherCharacterID, nl);
}

void TankHealthController::TakeDamage(float damage, std::uint8_t otherID, bool) {
  const Character* attacker = MatchProperties::instance->getCharacter(otherID);
  // Hits from an unknown character or from the tank's own team don't count.
  if (!IsInPlay() || !attacker || attacker->team == team) return;
  isTakeDamage = true;
  // On a client other than the master the health can stay below zero until `Death` arrives: 30
  // less 50 leaves -20, which the bar shows as empty.
  currentHealth -= damage;
  ShowBar();
  ShowDamageNumber(damage, *attacker);
  if (currentHealth <= 0 && Current<Realtime>().IsMaster()) Death(otherID);
}

void TankHealthController::Death(std::uint8_t killerID) {
  // This stops a repeated death as well, since the first one switches the object off.
  if (!IsInPlay()) return;
  // Only the master sends, so a client that is told of the death doesn't pass it on.
  if (Current<Realtime>().IsMaster()) tankController->netView->Send(kDeath, killerID);
  death = true;
  currentHealth = 0;
  ShowBar();
  ArenaRobotsController::instan->Win();
  // The explosion is created while the tank still gives its place and rotation, just before it
  // disappears.
  Instantiate(explosion, object->Position(), object->Rotation());
  object->SetActive(false);
}

}  // namespace windup
