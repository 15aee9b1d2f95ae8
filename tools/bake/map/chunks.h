#pragma once

#include <vector>

#include "bake/map/atlas.h"
#include "bake/map/bounds.h"
#include "bake/map/lighting.h"
#include "platform/assets/map.h"

namespace windup::bake {

// Merges the charts into one mesh for each cell of a grid over `arena`, and a few for the room round it.
std::vector<MapChunk> MergeIntoChunks(const Atlas& atlas, const Lighting& lighting, const Bounds& arena);

}  // namespace windup::bake
