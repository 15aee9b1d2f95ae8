#pragma once

#include <string_view>
#include <vector>

#include "platform/assets/model.h"
#include "platform/world/object.h"

namespace windup {

class CoasterfollowerAdv;

// The asset in a map's bundle.
inline constexpr std::string_view kTrackAssetName = "track";

// Lays the track of a map's bundle, such as "map_branch_line", below `root`, which must stand at the origin, and shows
// its rail. Returns the segments, for a follower's `fragments`; none, with an error line, when the track is missing or
// no good.
std::vector<Ref<Object>> AddRail(Object& root, std::string_view bundle);
// Lays that track in a new object "Rail" and seats `vehicle` on it, standing still until the mode lets it go.
CoasterfollowerAdv& AddRailRider(Object& vehicle, std::string_view bundle);

// The mesh that is bent along each segment. Throws AssetError when the model has none.
const Mesh& MeshOfPiece(const Model& piece);

}  // namespace windup
