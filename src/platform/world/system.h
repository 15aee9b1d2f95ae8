#pragma once

#include "platform/world/ref.h"

namespace windup {

// A part of a `Runtime` that outlives scenes: the physics world, a service client, the preferences. Reach it with
// `Current<T>()`. The hooks are the phases of a frame, in this order.
class System : public Referable {
 public:
  // Delivers what has arrived from outside.
  virtual void Service() {}
  // Once per `kPhysicsStep`, after the components' step hooks.
  virtual void StepPhysics() {}
  virtual void ReadInput() {}
  // After updates and routines.
  virtual void Steer() {}
  virtual void Animate() {}
  // After late updates and destruction: everything is where it will be drawn.
  virtual void Present() {}
  virtual void Send() {}

  // Between frames: the app went to the background, or came back.
  virtual void Pause(bool /*paused*/) {}
};

}  // namespace windup
