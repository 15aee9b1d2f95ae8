/*
 * Redraws the display in every update from the state of the robots' rules, keeping only the bomb's
 * first distance to the target for itself. The tank's `started` flag picks the view, and both
 * views turn the arrow through `PointAt`. The rules must exist before `OnStart`, which already
 * measures with them.
 */
#include "modes/robots/robots_display.h"

#include "core/match/arena_manager.h"
#include "heroes/character.h"
#include "heroes/health_controller.h"
#include "modes/direction_arrow.h"
#include "modes/robots/arena_robots_controller.h"
#include "modes/robots/bomb_robots_controller.h"
#include "modes/robots/tank_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace windup {
namespace {

float WayLeft() {
  const ArenaRobotsController& rules = *ArenaRobotsController::instan;
  return Distance(rules.bomb->Position(), rules.targetBomb->Position());
}

}  // namespace

// The lower limit of 1 keeps `ShowBomb` from dividing by zero if the bomb starts out at the
// target.
void RobotsDisplay::OnStart() { wholeWay = std::max(WayLeft(), 1.f); }

void RobotsDisplay::OnUpdate() { ArenaRobotsController::instan->tank->started ? ShowTank() : ShowBomb(); }

void RobotsDisplay::ShowBomb() {
  const ArenaRobotsController& rules = *ArenaRobotsController::instan;
  PointAt(*rules.bomb);
  // With 80 units at first and 20 left the bar stands at 0.75. A bomb farther off than at the
  // start would give less than 0, which is clamped.
  fill->fillAmount = Clamp01(1 - WayLeft() / wholeWay);
  if (rules.bombController->state == BombRobotsController::kCarried) {
    order->text = "Stop the bomb!";
  } else {
    order->text = rules.startBomb ? "Guard the bomb!" : "Robots are coming!";
  }
}

void RobotsDisplay::ShowTank() {
  const HealthController& health = *ArenaRobotsController::instan->tank->healthController;
  PointAt(*health.object);
  // The sprites are set in each update, which spares a separate step for the moment the tank takes
  // over.
  icon->sprite = tankIcon;
  fill->sprite = tankFill;
  fill->fillAmount = Clamp01(health.currentHealth / health.maxHealth);
  order->text = "Destroy the tank!";
}

void RobotsDisplay::PointAt(const Object& threat) {
  // Without a local hero there is nowhere to point from, and the arrow stays as it was.
  if (const Ref<Character> hero = ArenaManager::instan->playerCharacter) {
    PointArrow(*arrow, *hero->object, threat.Position());
  }
}

}  // namespace windup
