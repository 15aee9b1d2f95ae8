/*
 * Loads a Detour mesh from bytes and finds points and ways on it. The constructor checks the size
 * before Detour reads a copy of the bytes. `Nearest` ties a point to a polygon, and `FindPath`
 * does so for both ends and then lets a short-lived `NavRoute` search between them.
 */
#include "platform/navigation/nav_mesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cstring>

#include "platform/assets/asset_error.h"
#include "platform/navigation/nav_route.h"

namespace windup {
namespace {

constexpr int kSearchNodes = 4096;
constexpr float kFirstReach = 3;  // units; nearly every point is found with a first, cheap look

// Detour believes the counts in the header.
bool IsWhole(std::string_view bytes) {
  dtMeshHeader header;
  if (bytes.size() < sizeof header) return false;
  std::memcpy(&header, bytes.data(), sizeof header);
  // A vertex is three floats, as is a Vec3, and a detail triangle takes four bytes.
  return bytes.size() == sizeof header + sizeof(Vec3) * header.vertCount + sizeof(dtPoly) * header.polyCount +
                             sizeof(dtLink) * header.maxLinkCount + sizeof(dtPolyDetail) * header.detailMeshCount +
                             sizeof(Vec3) * header.detailVertCount + sizeof(std::uint32_t) * header.detailTriCount +
                             sizeof(dtBVNode) * header.bvNodeCount;
}

}  // namespace

NavMesh::NavMesh(std::string_view bytes)
    : mesh(dtAllocNavMesh(), dtFreeNavMesh), query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
  if (!IsWhole(bytes)) throw AssetError("the navigation mesh is damaged");
  auto* data = static_cast<unsigned char*>(dtAlloc(bytes.size(), DT_ALLOC_PERM));
  std::ranges::copy(bytes, data);
  // With this flag the mesh owns the data once `init` succeeds; after a failure it must be freed
  // here.
  if (dtStatusFailed(mesh->init(data, static_cast<int>(bytes.size()), DT_TILE_FREE_DATA))) {
    dtFree(data);
    throw AssetError("the navigation mesh is of another version");
  }
  query->init(mesh.get(), kSearchNodes);
}

std::optional<NavPoint> NavMesh::Nearest(Vec3 point, float reach) const {
  const dtQueryFilter everywhere;
  // The box grows threefold up to `reach`: a reach of 6 tries 3 and then 6.
  for (float tried = std::min(reach, kFirstReach);; tried = std::min(reach, tried * 3)) {
    const Vec3 extent(tried);
    NavPoint nearest;
    query->findNearestPoly(&point.x, &extent.x, &everywhere, &nearest.polygon, &nearest.position.x);
    // The box's corners lie farther away than `tried`, and a point found there may have a nearer
    // one outside the box.
    if (nearest.polygon != 0 && Distance(nearest.position, point) <= tried) return nearest;
    if (tried >= reach) return std::nullopt;
  }
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
  const auto start = Nearest(from), goal = Nearest(to);
  if (!start || !goal) return {};
  NavRoute route(*this, *start);
  if (!route.HeadFor(*goal)) return {};

  std::vector<Vec3> path{start->position};
  std::ranges::copy(route.Corners(NavRoute::kMostCorners), std::back_inserter(path));
  return path;
}

}  // namespace windup
