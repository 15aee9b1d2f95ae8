#include "heroes/take_damage.h"

#include "core/tags.h"
#include "heroes/buildings/dispenser_controller.h"
#include "heroes/damage.h"
#include "heroes/hero.h"
#include "heroes/pickups.h"

namespace windup {

void TakeDamage::OnTriggerEnter(Object& other) {
  if (other.tag == kBulletTag) {
    SufferFrom(other);
  } else if (DispenserAt(other)) {
    healthController->character->characterController->PickupAmmopack();
  } else if (!isTank) {
    TakeSupplies(other);
  }
}

void TakeDamage::OnTriggerStay(Object& other) {
  if (other.tag == kFlameTag) {
    SufferFrom(other);
  } else if (const DispenserController* dispenser = DispenserAt(other)) {
    healthController->UpHealth(dispenser->healthToAdd());
  }
}

// One that supplies this hero. Every client applies that to its own copy.
const DispenserController* TakeDamage::DispenserAt(const Object& other) const {
  const auto* dispenser = !isTank && other.tag == kDispenserTag ? other.GetInParents<DispenserController>() : nullptr;
  return dispenser && dispenser->Supplies(healthController->team) ? dispenser : nullptr;
}

// Only the attacker's client accepts a hit.
void TakeDamage::SufferFrom(const Object& source) {
  const Damage* damage = source.Get<Damage>();
  if (!damage || !damage->character || !damage->character->IsMine()) return;
  // A hero's own flame and fists reach into its hit box all the time, and could never hurt it.
  if (damage->character->object == healthController->object) return;
  healthController->TouchDamage(damage->damage, damage->character->playerID, false);
}

void TakeDamage::TakeSupplies(Object& other) {
  HealthController& health = *healthController;
  if (!health.character->IsMine()) return;
  if (other.tag == kMedkitTag && health.currentHealth < health.maxHealth) {
    MedkitController& medkit = *other.Get<MedkitController>();
    health.UpHealth(medkit.healthAmount);
    medkit.Pickup();
  } else if (other.tag == kAmmoTag) {
    other.Get<AmmoPackController>()->Pickup();
    health.character->characterController->PickupAmmopack();
  }
}

}  // namespace windup
