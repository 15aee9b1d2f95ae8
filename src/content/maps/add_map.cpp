/*
 * Turns a loaded map into world objects: rendering and navigation on the root, with colliders and
 * markers in child objects. LoadMap fetches the asset and AddMap places it; AddMarkers can also be
 * used alone.
 */
#include "content/maps/add_map.h"

#include <fmt/format.h>

#include "core/layers.h"
#include "platform/assets/assets.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/map_renderer.h"

namespace windup {
namespace {

Shape ShapeOf(const MapCollider& collider) {
  if (collider.shape == MapCollider::Shape::Box) return BoxShape{collider.size, collider.center, collider.rotation};
  if (collider.shape == MapCollider::Shape::Hull) return HullShape{collider.points};
  // Whatever is neither a box nor a hull is taken as a triangle mesh.
  return TriangleShape{collider.points};
}

// The layer belongs to the object, not to the collider, so solids and fences need an object each,
// with many colliders on it.
void AddColliders(Object& root, const Map& map) {
  Object& solids = root.AddChild("Solids");
  solids.SetLayer(kGroundLayer);
  Object& fences = root.AddChild("Fences");
  fences.SetLayer(kFenceLayer);
  for (const MapCollider& collider : map.colliders) {
    (collider.fence ? fences : solids).Add<Collider>(ShapeOf(collider), Collider::Kind::Scenery);
  }
}

}  // namespace

void AddMarkers(Object& root, const Map& map) {
  for (const auto& [name, markers] : map.markers) {
    Object& group = root.AddChild(name);
    for (const MapMarker& marker : markers) {
      // Children keep the order of the map's list, since callers pick markers by index.
      group.AddChild("Marker", marker.position, marker.rotation).SetLocalScale(marker.size);
    }
  }
}

std::shared_ptr<const Map> LoadMap(std::string_view bundle) {
  return LoadAsset<Map>(fmt::format("{}/{}", bundle, kMapAssetName));
}

// The map is dereferenced here, so a null from LoadMap must be caught by the caller.
void AddMap(Object& root, const std::shared_ptr<const Map>& map) {
  root.Add<MapRenderer>(map);
  root.Add<NavSurface>(map->navigation);
  AddColliders(root, *map);
  AddMarkers(root, *map);
}

}  // namespace windup
