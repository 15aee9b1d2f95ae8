#pragma once

#include <span>

#include "bake/map/face.h"
#include "platform/assets/map.h"

namespace windup::bake {

// The map from above, +x to the right and +z up, over the marker's size and cut open at the marker's height.
Picture DrawFloorPlan(std::span<const Face> faces, const MapMarker& area, Color cutColor);

}  // namespace windup::bake
