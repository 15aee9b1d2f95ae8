#pragma once

#include <optional>

#include "platform/world/engine.h"

namespace windup {

class CageController;
class Collider;

// Nudges a character clear of other cages and of obstacles, and then shows its own cage.
class CheckCage : public Component {
 public:
  void StartActive() { StartRoutine(FindRoom()); }
  void OnTriggerEnter(Object& other) override;

  Ref<CageController> cageController;
  Ref<Collider> boxCollider;  // a trigger on this object, which moves with the character
  Ref<Object> character;
  Layer obstacleLayer = 8;
  float speed = 1;  // times the distance from what it touches, per second

 private:
  Routine FindRoom();

  std::optional<Vec3> move;  // away from what it has touched since the last tick
};

}  // namespace windup
