/*
 * Lays a map's rail as a row of segment objects and seats a vehicle on it. AddRail gives each
 * segment its curve and, where the model allows, a mesh bent along it; AddRailRider hands those
 * segments to the follower that moves the vehicle.
 */
#include "content/maps/add_rail.h"

#include <fmt/format.h>

#include "modes/rail/bezier_fragment.h"
#include "modes/rail/coasterfollower_adv.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/assets.h"
#include "platform/rail/bend_mesh.h"
#include "platform/rail/rail_track.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/log.h"

namespace windup {
namespace {

void ShowRail(Object& fragment, const Model& piece, const RailSegment& segment) {
  fragment.Add<MeshRenderer>(std::make_shared<Mesh>(BendMesh(MeshOfPiece(piece), segment)), piece.materials);
}

}  // namespace

std::vector<Ref<Object>> AddRail(Object& root, std::string_view bundle) {
  const auto track = LoadAsset<RailTrack>(fmt::format("{}/{}", bundle, kTrackAssetName));
  if (!track) return {};
  // Without the model the segments are still made, so the track can be followed though it is not
  // drawn.
  const auto piece = LoadAsset<Model>(track->piece);

  Object& rail = root.AddChild("Rail");
  std::vector<Ref<Object>> fragments;
  for (const RailSegment& segment : track->segments) {
    Object& fragment = rail.AddChild("Segment");
    fragment.Add<BezierFragment>(segment);
    // MeshOfPiece throws for a model without a mesh, hence the guard. The curve is added before
    // it, so the path does not depend on the drawing.
    if (piece) Guarded(track->piece.c_str(), [&] { ShowRail(fragment, *piece, segment); });
    fragments.emplace_back(&fragment);
  }
  return fragments;
}

CoasterfollowerAdv& AddRailRider(Object& vehicle, std::string_view bundle) {
  CoasterfollowerAdv& follower = vehicle.Add<CoasterfollowerAdv>();
  follower.seatObject = vehicle;
  // The rail gets an object of its own, because below the vehicle it would move along with it.
  // With no track, the follower is still returned, with no fragments.
  follower.fragments = AddRail(NewObject("Rail"), bundle);
  follower.canMove = false;
  return follower;
}

// Takes the first node that has a mesh and ignores the rest. The reference points into `piece`,
// which must outlive it.
const Mesh& MeshOfPiece(const Model& piece) {
  for (const ModelNode& node : piece.nodes) {
    if (node.mesh) return *node.mesh;
  }
  throw AssetError("the rail's piece has no mesh");
}

}  // namespace windup
