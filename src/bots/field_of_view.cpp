/*
 * Scans a sphere around the bot at intervals and keeps the first living, visible enemy it meets,
 * not the nearest. Each scan forgets the previous enemy before it starts, so a dead bot or an
 * empty view leaves none. The one kept may die before the next scan, and `LivingEnemy` filters
 * that case out.
 */
#include "bots/field_of_view.h"

#include "heroes/character.h"
#include "heroes/health_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace windup {
namespace {

constexpr float kEyeHeight = 2;

}  // namespace

Routine FieldOfView::FindTargetsWithDelay(float delay) {
  while (true) {
    co_await Seconds(delay);
    FindVisibleTargets();
  }
}

void FieldOfView::FindVisibleTargets() {
  enemy = nullptr;
  if (!character || character->death) return;
  for (const Collider* collider : Physics::AllInSphere(object->Position(), viewRadius, targetMask)) {
    HealthController* health = collider->object->Get<HealthController>();
    if (!health || health->team == team || health->death || health->hided || !CanSee(*collider->object)) continue;
    enemy = health;
    return;
  }
}

// The line of sight is level, whatever the target's height.
bool FieldOfView::CanSee(const Object& target) const {
  const Vec3 toTarget = target.Position() - object->Position();
  const Vec3 direction = Normalized(Flattened(toTarget));
  // The cone is split evenly about the forward direction: with a `viewAngle` of 90, a target
  // counts up to 45 degrees to either side.
  return AngleBetween(object->Forward(), direction) < viewAngle / 2 &&
         !Physics::CastRay(object->Position() + kUp * kEyeHeight, direction, glm::length(toTarget), obstacleMask);
}

HealthController* FieldOfView::LivingEnemy() const { return enemy && !enemy->death ? enemy.Get() : nullptr; }

}  // namespace windup
