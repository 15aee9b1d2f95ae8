#pragma once

#include <memory>
#include <string_view>

#include "platform/assets/map.h"
#include "platform/world/object.h"

namespace windup {

// The asset in a map's bundle, such as "map_block_town".
inline constexpr std::string_view kMapAssetName = "map";

// Null, with an error line, when the bundle is missing or damaged.
std::shared_ptr<const Map> LoadMap(std::string_view bundle);

// Puts a map into the world below `root`, which must stand at the origin: its picture, light and sky, its solids and
// fences, and its navigation mesh. Each marker name becomes a child whose own children are those markers in order,
// scaled to their size: `root.Require("spawn_0").Child(2)`, or `Marker(root, "hill")` where there is only one.
void AddMap(Object& root, const std::shared_ptr<const Map>& map);

// The markers alone.
void AddMarkers(Object& root, const Map& map);

inline Object& Marker(Object& root, std::string_view name) { return root.Require(name).Child(0); }

}  // namespace windup
