#pragma once

#include <span>
#include <vector>

#include "bake/map/bounds.h"
#include "bake/map/face.h"

namespace windup::bake {

// Leaves out the faces that lie inside or flat against something, and those that turn their back on every point of
// `viewpoints`.
std::vector<Face> VisibleFaces(std::span<const Face> faces, const Bounds& viewpoints);

}  // namespace windup::bake
