/*
 * Tests on each update whether the building can stand here, by casting a ray down from each of
 * four corner points. The heights found both set the blueprint on the ground and decide, together
 * with the trigger's touch flag, whether the spot is rejected.
 */
#include "heroes/buildings/blueprint_controller.h"

#include <cmath>
#include <numeric>

#include "platform/animation/animator.h"
#include "platform/physics/physics.h"

namespace windup {

void BlueprintController::OnUpdate() {
  const std::optional<Heights> heights = GroundHeights();
  Settle(heights);
  reject = touch || !heights || !IsLevel(*heights);
  animator->SetBool("Reject", reject);
}

std::optional<BlueprintController::Heights> BlueprintController::GroundHeights() const {
  Heights heights{};
  for (int corner = 0; corner < kCornerCount; ++corner) {
    const auto hit = Physics::CastRay(drawnPoints[corner]->Position(), kDown, distanceRay, groundMask);
    // One corner without ground within distanceRay discards the other heights too, and OnUpdate
    // then rejects the spot.
    if (!hit) return std::nullopt;
    heights[corner] = hit->point.y;
  }
  return heights;
}

bool BlueprintController::IsLevel(const Heights& heights) const {
  // The comparison is strict, so a doDoc of 0 accepts no spot, not even flat ground.
  const auto agree = [&](int a, int b) { return std::abs(heights[a] - heights[b]) < doDoc; };
  return agree(0, 1) && agree(1, 2) && agree(0, 3);
}

void BlueprintController::Settle(const std::optional<Heights>& heights) {
  // Starts from the parent each time, so that offsets do not add up. Corners at 1, 1, 1.2 and 1.2
  // put it at 1.1; without ground it returns to the parent's height.
  Vec3 position = object->Parent()->Position();
  if (heights) position.y = std::accumulate(heights->begin(), heights->end(), 0.f) / kCornerCount;
  object->SetPosition(position);
}

}  // namespace windup
