/*
 * Switches the bomb between carried and free. Its physics and its pickup trigger go on and off
 * together, and both start off although the state is `kFree`, so no touch counts until `Drop`. A
 * touch on the master client asks the robot to pick the bomb up; `Pickuped` then records the
 * holder and hangs the bomb on it.
 */
#include "modes/robots/bomb_robots_controller.h"

#include "bots/ai_robot_controller.h"
#include "bots/robot_bot.h"
#include "core/tags.h"
#include "heroes/character.h"
#include "platform/physics/rigid_body.h"
#include "platform/realtime/realtime.h"

namespace windup {

void BombRobotsController::OnStart() { SetLoose(false); }

void BombRobotsController::SetLoose(bool loose) {
  m_body->SetKinematic(!loose);
  sp->SetEnabled(loose);
}

void BombRobotsController::OnTriggerEnter(Object& other) {
  if (other.tag != kPlayerTag || state != kFree || !Current<Realtime>().IsMaster()) return;
  // The collider touched may sit below the robot's own object, so the search goes up through the
  // parents.
  AIRobotController* robot = other.GetInParents<AIRobotController>();
  if (robot && robot->character && !robot->character->death) robot->PickupBomb();
}

void BombRobotsController::Pickuped(AIRobotController& ai) {
  const RobotBot* robot = ai.character->object->Get<RobotBot>();
  // Without a `RobotBot` there is no place to hang the bomb, and its state stays as it was.
  if (!robot) return;
  state = kCarried;
  holder = ai;
  SetLoose(false);
  object->AttachTo(*robot->bombPos);
}

void BombRobotsController::Drop() {
  state = kFree;
  holder = nullptr;
  // With no parent, the local scale set below is also the scale in the world.
  object->SetParent(nullptr);
  // The carrier's animation may have squashed it.
  object->SetLocalScale(kOne);
  SetLoose(true);
}

}  // namespace windup
