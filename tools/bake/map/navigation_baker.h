#pragma once

#include <span>
#include <string>

#include "bake/map/bounds.h"
#include "platform/world/math.h"

namespace windup::bake {

// The bytes of a NavMesh over the ground within `arena` that can be walked to from one of `starts`. `triangles` has
// three corners for each; `obstacles` likewise, of things that are never walked on. Throws std::runtime_error.
std::string BakeNavigation(std::span<const Vec3> triangles, std::span<const Vec3> obstacles, const Bounds& arena,
                           std::span<const Vec3> starts);

}  // namespace windup::bake
