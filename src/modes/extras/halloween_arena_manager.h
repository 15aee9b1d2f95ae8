/*
 * Holds a Halloween sky and two lists of objects, one to hide and one to show. Creating the
 * component only registers it; the arena changes when `Setup` is called.
 */
#pragma once

#include <vector>

#include "platform/render/environment.h"
#include "platform/world/engine.h"

namespace windup {

// Dresses an arena up for Halloween.
class HalloweenArenaManager : public Component {
 public:
  static inline Instance<HalloweenArenaManager> instan;

  void OnCreate() override { instan = this; }
  void Setup();

  Sky skyHalloween{.zenith = Rgb(0x2a1b45), .horizon = Rgb(0xc9622b), .tint = Rgb(0x9a86b8)};
  std::vector<Ref<Object>> offOnHalloween;
  std::vector<Ref<Object>> onOnHalloween;
};

}  // namespace windup
