#pragma once

#include "platform/world/object.h"

namespace windup {

// Mouse look for trying a scene out: it pitches its own object and turns the player's.
class CamFPSLook : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;

  float sensitivity = 100;
  Ref<Object> player;

 private:
  float xRotation = 0;
};

// Trails a target at a fixed height.
class CameraFollow : public Component {
 public:
  void OnPhysicsStep() override;

  Ref<Object> target;
  float ZOffset = 0;
};

}  // namespace windup
