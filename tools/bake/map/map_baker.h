#pragma once

#include "bake/job.h"
#include "platform/assets/map.h"

namespace windup::bake {

// Bakes NAME.map into the asset "map" of a bundle of its own, "map_NAME".
void BakeMap(Job& job);

Map BuildMap(Script script, const Palette& palette);

}  // namespace windup::bake
