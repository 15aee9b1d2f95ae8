/*
 * Remembers one enemy near the flag stand. When a player or turret leaves, whoever it was, the
 * memory is cleared and the trigger restarted, so that an enemy still inside can be noticed again.
 */
#include "modes/flags/home_ctf_controller.h"

#include "core/tags.h"
#include "heroes/health_controller.h"
#include "platform/physics/collider.h"

namespace windup {
namespace {

bool CanIntrude(const Object& visitor) { return visitor.tag == kPlayerTag || visitor.tag == kTurretTag; }

}  // namespace

void HomeCTFController::OnTriggerEnter(Object& other) {
  HealthController* health = CanIntrude(other) ? other.GetInParents<HealthController>() : nullptr;
  if (health && health->team != team && !health->death && !health->hided) enemyAttack = health;
}

void HomeCTFController::OnTriggerExit(Object& other) {
  if (CanIntrude(other)) ResetCollider();
}

void HomeCTFController::ResetCollider() {
  boxCollider->SetEnabled(false);
  // Cleared before the trigger is back on, so that a fresh entry is not wiped out.
  enemyAttack = nullptr;
  boxCollider->SetEnabled(true);
}

}  // namespace windup
