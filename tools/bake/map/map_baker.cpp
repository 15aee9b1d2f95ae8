/*
 * Turns a job's script into a map and emits the results as assets. The script becomes a MapSource,
 * from which BuildMap derives navigation, visible faces, atlas, lightmap, shadows and chunks.
 * Pictures are drawn afterwards, if the map has markers for them. The track is emitted by an entry
 * point of its own, but read by the same function that serves the map source.
 */
#include "bake/map/map_baker.h"

#include "bake/map/atlas.h"
#include "bake/map/chunks.h"
#include "bake/map/floor_plan.h"
#include "bake/map/lighting.h"
#include "bake/map/lightmap.h"
#include "bake/map/navigation_baker.h"
#include "bake/map/postcard.h"
#include "bake/map/visible_faces.h"
#include "platform/assets/asset_error.h"

namespace windup::bake {
namespace {

std::vector<Vec3> SpawnPoints(const Map& map) {
  std::vector<Vec3> points;
  // A marker called `spawn_team` ends up under one of these names, according to its side.
  for (const char* name : {"spawn_0", "spawn_1"}) {
    for (const MapMarker& spawn : map.Markers(name)) points.push_back(spawn.position);
  }
  return points;
}

// A hero's eyes stay in the arena, but the cameras may hang anywhere.
Bounds Viewpoints(const Map& map, Bounds arena) {
  for (const auto& [name, group] : map.markers) {
    // The kill zone's marker sits in the pit below the arena and would stretch the bounds
    // downwards for nothing.
    if (name == "kill_zone") continue;
    for (const MapMarker& marker : group) arena.Add(marker.position);
  }
  return arena;
}

std::string BundleOf(const Job& job) { return "map_" + job.Name(); }

// The menus' picture of the map, in a bundle of its own, so that the menus need not fetch the whole map.
std::string PostcardBundleOf(const Job& job) { return "postcard_" + job.Name(); }

std::shared_ptr<const RailTrack> ReadTrack(Job& job) {
  const auto path = std::filesystem::path(job.Source()).replace_extension(RailTrack::kExtension);
  try {
    return RailTrack::Decode(job.Read(path));
  } catch (const AssetError& error) {
    // The path goes in front so that the message says which file failed to decode.
    throw BakeError(path.string() + ": " + error.what());
  }
}

}  // namespace

void BakeMap(Job& job) {
  const MapSource source(job.ReadScript(), job.Colors(), [&] { return ReadTrack(job); });
  const Map map = BuildMap(source);
  const std::string bundle = BundleOf(job);
  job.Emit(bundle, "map.map", map.Encode());
  if (const auto overview = map.Markers("overview"); !overview.empty()) {
    job.Emit(PostcardBundleOf(job), "postcard.png", DrawPostcard(map, overview.front()).Encode());
  }
  if (const auto plan = map.Markers("plan"); !plan.empty()) {
    job.Emit(bundle, "plan.png", DrawFloorPlan(source.faces, plan.front(), job.Colors().Get("ink")).Encode());
  }
}

void BakeTrack(Job& job) { job.Emit(BundleOf(job), "track.rail", ReadTrack(job)->Encode()); }

Map BuildMap(const MapSource& source) {
  Map map{.atmosphere = source.atmosphere, .colliders = source.solids.colliders, .markers = source.markers};
  // The spawn points come from the map's own markers, so those have to be filled in before this
  // call.
  map.navigation = BakeNavigation(source.solids.ground, source.solids.fences, source.arena, SpawnPoints(map));

  const std::vector<Face> visible = VisibleFaces(source.faces, Viewpoints(map, source.arena));
  const Atlas atlas = LayOutAtlas(visible, source.arena);
  // Lighting gets all the source's faces, not just the visible ones: a face that no one sees can
  // still matter to the light.
  const Lighting lighting(source.faces, source.lamps, source.atmosphere);
  map.lightmap = PaintLightmap(atlas, lighting);
  map.shadows = lighting.ShadowsOver(source.arena);
  map.chunks = MergeIntoChunks(atlas, lighting, source.arena);
  return map;
}

}  // namespace windup::bake
