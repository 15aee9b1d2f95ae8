#pragma once

#include "platform/world/object.h"

namespace windup {

class RobotController;

// On a robot's gun: turns the events of the body's firing animation into shots.
class BotGun : public Component {
 public:
  void OnCreate() override;
  void _Shoot();
  void _EndShoot();

  Ref<RobotController> robotController;
  int indexGun = 0;  // its shot point
};

}  // namespace windup
