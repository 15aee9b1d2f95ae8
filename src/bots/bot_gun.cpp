/*
 * Passes the firing events of the animator above it on to the robot's controller, telling a shot
 * which gun it came from.
 */
#include "bots/bot_gun.h"

#include "heroes/classes/robot_controller.h"
#include "platform/animation/animator.h"

namespace windup {

void BotGun::OnCreate() {
  Animator& body = *object->GetInParents<Animator>();
  body.OnEvent("_Shoot", {this, &BotGun::_Shoot});
  body.OnEvent("_EndShoot", {this, &BotGun::_EndShoot});
}

void BotGun::_Shoot() { robotController->_Shoot(indexGun); }

void BotGun::_EndShoot() { robotController->_EndShoot(); }

}  // namespace windup
