/*
 * Each frame sets the handle on its circle, draws its guide line and rolls the track's end to
 * match.
 */
#include "rails/rotation_sphere.h"

#include "rails/edited_fragment.h"

namespace windup::rails {

void RotationSphere::OnUpdate() {
  angle = DeltaAngle(0, angle);
  const Vec3 direction = bzS->Curve().Rotation(type == left ? 0 : 1) * kForward;
  const Quat level = LookRotation(direction);
  const Vec3 place = bzS->bezierPoint[type]->Position() + level * AngleAxis(angle, kForward) * kRight * radii;
  object->SetPose(place, level);
  linR->points = {origin->Position(), place};
  // The cross product gives the end's up direction, square to both the track and the guide line.
  bzS->Point(type).SetRotation(LookRotation(direction, glm::cross(direction, place - origin->Position())));
}

}  // namespace windup::rails
