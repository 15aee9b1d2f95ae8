/*
 * Counts the hits on a building on every client, but leaves its death to the owner. TouchDamage
 * sends a hit and applies it locally; TakeDamage then sorts it by attacker into mending, harm or
 * nothing. When the owner's count reaches zero, Death sends itself to the others and starts the
 * wait that ends in the wreck's removal. Until SetUp has run, the building has no team and its hit
 * box is off.
 */
#include "heroes/buildings/building_health.h"

#include "core/match/match_properties.h"
#include "core/net/call_arguments.h"
#include "heroes/buildings/building.h"
#include "heroes/hero.h"
#include "platform/realtime/realtime.h"

namespace windup {
namespace {

constexpr RemoteCall<arg::Amount, arg::Attacker> kTakeDamage{"RPC_TakeDamage", To::Others, From::Attacker};
constexpr RemoteCall<arg::PlayerID> kDeath{"RPC_Death", To::Others, From::Owner};

constexpr float kWreckTime = 5;  // seconds
constexpr float kNumberHeight = 3;

}  // namespace

void BuildingHealth::OnCreate() {
  controller = object->Get<Building>();
  numberHeight = kNumberHeight;
  hided = true;  // of no team yet, so nobody's target
  takeDamage->SetActive(false);
  // Goes to TakeDamage and not to TouchDamage, which would send the hit out again.
  controller->netView->On(kTakeDamage, this, [this](float damage, std::uint8_t id) { TakeDamage(damage, id, false); });
  controller->netView->On(kDeath, this, &BuildingHealth::Death);
}

void BuildingHealth::SetUp(Character& builder) {
  character = builder;
  team = builder.team;
  hided = false;
  takeDamage->SetActive(!death);
}

// The hit travels first, so that the others have counted it when they hear of the upgrade that it brings.
void BuildingHealth::TouchDamage(float damage, std::uint8_t otherCharacterID, bool /*nl*/) {
  controller->netView->Send(kTakeDamage, damage, otherCharacterID);
  TakeDamage(damage, otherCharacterID, false);
}

void BuildingHealth::TakeDamage(float damage, std::uint8_t otherCharacterID, bool /*nl*/) {
  const Character* attacker = MatchProperties::instance->getCharacter(otherCharacterID);
  if (death || !attacker) return;
  // The Engineer is recognised before the teams are compared, as he shares the building's team.
  // Hits by other teammates match neither branch and do nothing, and so do enemy hits during an
  // assembly or upgrade.
  if (attacker == character.Get()) {
    if (Mend(damage)) controller->audioSource->PlayOnce(repairSound);
  } else if (attacker->team != team && controller->IsWorking()) {
    Suffer(damage, *attacker);
  }
}

void BuildingHealth::Suffer(float damage, const Character& attacker) {
  isTakeDamage = true;
  currentHealth -= damage;
  ShowDamageNumber(damage, attacker);
  // On the other clients health may sink to zero or below while the building still stands, until
  // the owner's message arrives.
  if (currentHealth <= 0 && controller->IsMine()) Death(attacker.playerID);
}

void BuildingHealth::Death(std::uint8_t killerCharacterID) {
  // Marks it dead and leaves at once on a repeated call, so that the effects and the removal start
  // only once.
  if (std::exchange(death, true)) return;
  if (controller->IsMine()) controller->netView->Send(kDeath, killerCharacterID);
  currentHealth = 0;
  takeDamage->SetActive(false);
  controller->Death();
  controller->audioSource->PlayOnce(deathSound);
  StartRoutine(RemoveLater());
}

// Every client waits, because the wreck passes to another if its owner leaves meanwhile.
Routine BuildingHealth::RemoveLater() {
  co_await Seconds(kWreckTime);
  co_await Until([this] { return controller->IsMine(); });
  Current<Realtime>().Destroy(*object);
}

}  // namespace windup
