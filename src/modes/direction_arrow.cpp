/*
 * Measures the direction in the hero's own frame, so the arrow turns as the hero does.
 */
#include "modes/direction_arrow.h"

#include <cmath>

namespace windup {

void PointArrow(Object& arrow, const Object& hero, Vec3 place) {
  const Vec3 direction = glm::inverse(hero.Rotation()) * Flattened(place - hero.Position());
  // Straight ahead is x 0 and z above 0, which gives 90 degrees.
  arrow.SetRotation(AngleAxis(glm::degrees(std::atan2(direction.z, direction.x)), kForward));
}

}  // namespace windup
