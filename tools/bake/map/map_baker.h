#pragma once

#include "bake/job.h"
#include "bake/map/map_source.h"
#include "platform/assets/map.h"

namespace windup::bake {

// Bakes NAME.map into the asset "map" of a bundle of its own, "map_NAME". A map with a marker "plan" also gets
// a picture of that name.
void BakeMap(Job& job);

// Checks NAME.rail and puts it into the same bundle, as the asset "track".
void BakeTrack(Job& job);

Map BuildMap(const MapSource& source);

}  // namespace windup::bake
