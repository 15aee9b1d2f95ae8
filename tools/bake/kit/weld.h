#pragma once

#include <memory>
#include <vector>

#include "bake/kit/triangle.h"
#include "bake/text/palette.h"
#include "platform/assets/material.h"

namespace windup::bake {

// A mesh of the triangles, with equal vertices shared and a submesh for each finish; null when there are none.
// The finishes' materials ("paint", "team", "glow", "glass") are added to `materials` as they are needed.
std::shared_ptr<const Mesh> Weld(const Triangles& triangles, const Palette& palette, std::vector<Material>& materials);

}  // namespace windup::bake
