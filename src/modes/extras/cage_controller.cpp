/*
 * Wears a cage down in two ways that meet in `Wear`: an even share on each tick of `WaitFree`, and
 * the damage of attacks by the prisoner's team. Only the tick checks for the end, so a cage shot
 * to zero opens at the next one.
 */
#include "modes/extras/cage_controller.h"

#include "core/match/time_counter.h"
#include "core/tags.h"
#include "heroes/character.h"
#include "heroes/damage.h"
#include "heroes/health_controller.h"
#include "platform/ui/image.h"

namespace windup {
namespace {

constexpr float kTick = 0.1f;  // seconds

}  // namespace

void CageController::OnTriggerEnter(Object& other) {
  if (other.tag == kBulletTag) TakeHit(other);
}

void CageController::OnTriggerStay(Object& other) {
  // A flame wears the cage for as long as it touches, a bullet once, on entering.
  if (other.tag == kFlameTag) TakeHit(other);
}

void CageController::TakeHit(const Object& attack) {
  const Damage* hit = attack.Get<Damage>();
  if (hit && hit->character && hit->character->team == healthController->team) Wear(hit->damage);
}

void CageController::Wear(float amount) {
  currentHealth -= amount;
  healthFill->fillAmount = Clamp01(currentHealth / maxHealth);
}

void CageController::OnPause(bool isPaused) {
  // Of several pauses within one tick the first counts.
  if (isPaused && !pausedAt) pausedAt = TimeCounter::instan->GetTime();
}

Routine CageController::WaitFree() {
  do {
    co_await Seconds(kTick);
    // Time spent paused wears the cage too: with 100 health and a `timeCage` of 10, a plain tick
    // takes 1 and a pause of 3 seconds takes 30.
    const float elapsed = pausedAt ? TimeCounter::instan->GetTime() - *pausedAt : kTick;
    pausedAt.reset();
    Wear(elapsed * maxHealth / timeCage);
    timeRemaining = static_cast<int>(timeCage * currentHealth / maxHealth);
  } while (currentHealth > 0 && !isFree);
}

}  // namespace windup
