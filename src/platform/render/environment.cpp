/*
 * Hands out the current look with any replacement sky laid over its own, and drops both when a
 * scene unloads.
 */
#include "platform/render/environment.h"

#include "platform/world/runtime.h"
#include "platform/world/scenes.h"

namespace windup {

Environment::Environment() { Current<Scenes>().onUnloading.Connect(this, &Environment::Reset); }

Environment::Look Environment::Get() const {
  Look current = look;
  current.sky = replacementSky.value_or(look.sky);
  return current;
}

void Environment::Reset() {
  look = {};
  replacementSky.reset();
}

}  // namespace windup
