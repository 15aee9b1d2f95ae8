#pragma once

#include "bake/kit/triangle.h"
#include "platform/assets/model.h"

namespace windup::bake {

// A model's triangles where its nodes put them, with the materials' colours worked into the vertices.
Triangles Flatten(const Model& model, bool far = false);

}  // namespace windup::bake
