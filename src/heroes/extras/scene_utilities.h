#pragma once

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/world/engine.h"

namespace windup {

// Keeps the mouse cursor hidden and captured.
class CursorLockHide : public Component {
 public:
  void OnStart() override { Current<Input>().cursorVisible = false; }
  void OnUpdate() override { Current<Input>().cursorCaptured = true; }
};

// Lets the objects of layer 2 pass through each other.
class SetPhysicsLayersMatrix : public Component {
 public:
  void OnCreate() override { Physics::SetLayersMeet(kLayer, kLayer, false); }

 private:
  static constexpr Layer kLayer = 2;
};

}  // namespace windup
