#pragma once

#include <functional>
#include <vector>

#include "bake/text/statement.h"

namespace windup::bake {

// Maps the time between two keys to the way between them, both 0 to 1. Null is a smooth curve through the keys.
using Ease = float (*)(float);
Ease ParseEase(const Value* name);

// A control's value over the seconds of a clip: keys, with effects added on top.
struct Curve {
  struct Key {
    float time = 0;
    Vec3 value = kZero;
    Ease ease = nullptr;  // of the way to this key
  };

  std::vector<Key> keys;  // in order of time; at least one
  std::vector<std::function<Vec3(float time)>> effects;

  Vec3 At(float time) const;
};

}  // namespace windup::bake
