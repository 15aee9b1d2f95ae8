#pragma once

#include "platform/assets/map.h"

namespace windup::bake {

// The lit map as the game shows it from a marker, with rounded corners: its picture in the menus.
Picture DrawPostcard(const Map& map, const MapMarker& view);

}  // namespace windup::bake
