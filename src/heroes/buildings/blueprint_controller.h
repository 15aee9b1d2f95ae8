#pragma once

#include <array>
#include <optional>

#include "platform/world/engine.h"

namespace windup {

class Animator;

// The see-through building in front of the Engineer. While it is shown it settles on the ground and tells whether the
// spot is fit: level, and clear of whatever its trigger meets.
class BlueprintController : public Component {
 public:
  static constexpr int kCornerCount = 4;

  void OnEnable() override { reject = true; }  // until it has been tested
  void OnUpdate() override;
  // Each step finds the overlaps anew, since what is removed reports no exit.
  void OnPhysicsStep() override { touch = false; }
  void OnTriggerEnter(Object& /*other*/) override { touch = true; }
  void OnTriggerStay(Object& /*other*/) override { touch = true; }

  LayerMask groundMask = 0;
  std::array<Ref<Object>, kCornerCount> drawnPoints;  // above its corners, in order round it; they do not settle
  float distanceRay = 3;
  float doDoc = 0;  // neighbouring corners must differ in height by less
  Ref<Animator> animator;

  bool reject = false;

 private:
  using Heights = std::array<float, kCornerCount>;

  std::optional<Heights> GroundHeights() const;
  bool IsLevel(const Heights& heights) const;
  void Settle(const std::optional<Heights>& heights);

  bool touch = false;
};

}  // namespace windup
