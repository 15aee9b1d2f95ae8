#include "heroes/classes/robot_controller.h"

#include "heroes/character.h"

namespace windup {

void RobotController::_Shoot(int gunPoint) {
  if (!character->death) ShootAsBot(bulletPrefap, damage, gunPoint);
}

}  // namespace windup
