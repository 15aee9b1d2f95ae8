#pragma once

#include <string_view>
#include <vector>

#include "platform/world/engine.h"

namespace windup {

// Bends a figure's spine, on top of its animation, until its weapon points at a target.
class TPSLookAt : public Component {
 public:
  void OnLateUpdate() override;
  // The direct child of `root` with that name, or null.
  Object* FindInArray(std::string_view name) const;

  Ref<Object> target;
  Ref<Object> aim;  // its forward direction is to point at the target
  Ref<Object> root;
  std::vector<Ref<Object>> boneTransforms;
  int iterations = 10;
  float weight = 0.1f;  // the share of the way that each bone turns in each iteration
};

}  // namespace windup
