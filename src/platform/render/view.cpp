/*
 * Builds one matrix from world to clip space and takes from it the six planes of the visibility
 * tests. Both ways to make a view end in Project, which needs the eye and axes set. The tests may
 * accept a shape just outside a corner of the view.
 */
#include "platform/render/view.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace windup {

View::View(Vec3 eye, Quat rotation, Lens lens)
    : eye(eye),
      right(rotation * kRight),
      up(rotation * kUp),
      forward(rotation * kForward),
      slope(std::tan(glm::radians(lens.fieldOfView) / 2)),
      aspect(lens.aspect) {
  Project(glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), lens.aspect, lens.nearest, lens.farthest));
}

View View::Parallel(Vec3 center, Quat rotation, float halfSide) {
  View view(center, rotation, {});
  view.Project(glm::orthoLH_NO(-halfSide, halfSide, -halfSide, halfSide, -halfSide, halfSide));
  return view;
}

void View::Project(const Mat4& projection) {
  toClip = projection * glm::mat4(glm::transpose(glm::mat3(right, up, forward))) * glm::translate(Mat4(1), -eye);
  for (int i = 0; i < 6; ++i) {
    // A visible point has -w <= x <= w, and so for y and z: i = 0 gives w + x >= 0, i = 1 gives w
    // - x >= 0.
    const Vec4 plane = glm::row(toClip, 3) + glm::row(toClip, i / 2) * (i % 2 ? -1.f : 1.f);
    // With unit normals the dot products are distances, which SeesSphere compares with a radius.
    planes[i] = plane / glm::length(Vec3(plane));
  }
}

bool View::SeesSphere(Vec3 center, float radius) const {
  return std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

bool View::SeesBox(Vec3 min, Vec3 max) const {
  return std::ranges::all_of(planes, [&](Vec4 plane) {
    // The corner farthest along the plane's normal; if even that one lies behind, the whole box
    // does.
    const Vec3 innermost = glm::mix(min, max, glm::greaterThan(Vec3(plane), kZero));
    return glm::dot(plane, Vec4(innermost, 1)) >= 0;
  });
}

}  // namespace windup
