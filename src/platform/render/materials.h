#pragma once

#include <vector>

#include "platform/assets/material.h"

namespace windup {

// What a renderer wears, by its mesh's material numbers. The last one also stands for all after it, so a list of one
// dresses the whole mesh.
using Materials = std::vector<Material>;

// The same list with the material named "team" in another colour.
Materials WithTeamColor(Materials materials, Color color);
// A list of one, for a line or a beam.
Materials PlainMaterials(Color color);
// A list of one that is see-through by the colour's alpha, such as a cloak.
Materials GhostMaterials(Color color);

}  // namespace windup
