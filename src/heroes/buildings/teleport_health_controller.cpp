/*
 * Gives a teleporter a fixed health of 216, and lets its Engineer's hits hurry the build or, once
 * that is done, restore health.
 */
#include "heroes/buildings/teleport_health_controller.h"

#include "heroes/buildings/building.h"

namespace windup {
namespace {

constexpr int kMaxHealth = 216;
constexpr float kDamagePerHealth = 5;    // of its Engineer's hits
constexpr float kNumberInterval = 0.4f;  // seconds

}  // namespace

void TeleportHealthController::OnCreate() {
  BuildingHealth::OnCreate();
  maxHealth = kMaxHealth;
  numberInterval = kNumberInterval;
}

void TeleportHealthController::StartRun() { currentHealth = kMaxHealth; }

bool TeleportHealthController::Mend(float damage) {
  Building& teleporter = *object->Get<Building>();
  // Any hit of his counts, whatever the weapon: one of 40 passes 8 to UpHealth.
  teleporter.building ? teleporter.BuildsBonus() : UpHealth(damage / kDamagePerHealth);
  return true;
}

}  // namespace windup
