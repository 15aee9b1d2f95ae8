/*
 * Turns triangles into the bytes of a Detour navigation mesh, using Recast. They are rasterised
 * into a heightfield, filtered by slope, step and headroom, and shrunk by the walker's radius. A
 * flood fill from the starts then blanks what cannot be reached, and regions, outlines and
 * polygons are built from what remains. The compact heightfield is changed in place from step to
 * step, so their order matters. A step that reports failure ends the bake with an exception.
 */
#include "bake/map/navigation_baker.h"

#include <fmt/format.h>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace windup::bake {
namespace {

constexpr float kCellSize = 0.4f;
constexpr float kCellHeight = 0.1f;
constexpr float kAgentRadius = 1.2f;
constexpr float kAgentHeight = 4;
constexpr float kAgentStep = 0.8f;
constexpr float kSteepestSlope = 42;  // degrees

// Adding a half before the cast rounds to the nearest cell: 3, 40 and 8 cells here. Plain
// truncation could lose a cell when the quotient falls a hair short of a whole number.
constexpr int kRadiusCells = static_cast<int>(kAgentRadius / kCellSize + 0.5f);
constexpr int kHeightCells = static_cast<int>(kAgentHeight / kCellHeight + 0.5f);
constexpr int kStepCells = static_cast<int>(kAgentStep / kCellHeight + 0.5f);
constexpr int kLongestEdgeCells = 40;
// Smaller regions are merged into neighbours where possible. 400 cells of 0.4 by 0.4 are 64 square
// units.
constexpr int kMergedRegionCells = 400;
constexpr float kOutlineErrorCells = 1.1f;
constexpr float kHeightSampleSpacing = 1.2f;
constexpr float kHeightError = 0.1f;

// Recast and Detour objects must go back through their own free functions, so the deleter is a
// function pointer given along with the object.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done, std::string_view step) {
  if (!done) throw std::runtime_error(fmt::format("the navigation mesh failed while {}", step));
}

void Rasterise(rcContext& context, std::span<const Vec3> corners, bool walkable, rcHeightfield& field) {
  // About 0.743: the least upward part that a unit normal may have. A face that looks down has a
  // negative one, so the winding of the corners decides what counts as ground.
  const float leastUp = std::cos(glm::radians(kSteepestSlope));
  for (size_t first = 0; first + 2 < corners.size(); first += 3) {
    const Vec3 &a = corners[first], &b = corners[first + 1], &c = corners[first + 2];
    // A triangle without area has no normal; the comparison with NaN is false, so it is not
    // walkable.
    const bool ground = walkable && glm::normalize(glm::cross(b - a, c - a)).y >= leastUp;
    // What is not walkable is rasterised all the same, since it still takes up room and limits the
    // headroom over the ground.
    Require(
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, ground ? RC_WALKABLE_AREA : RC_NULL_AREA, field, kStepCells),
        "rasterising");
  }
}

// Roofs, and the insides of solids, look like ground too.
void KeepReachable(rcCompactHeightfield& field, std::span<const Vec3> starts) {
  struct Place {
    int x, z, span;
  };
  // A flood fill with an explicit stack: `reached` has a flag for each span, and a span is marked
  // before it is pushed, so it enters the stack only once.
  std::vector<bool> reached(field.spanCount);
  std::vector<Place> open;
  const auto visit = [&](Place place) {
    if (reached[place.span] || field.areas[place.span] == RC_NULL_AREA) return;
    reached[place.span] = true;
    open.push_back(place);
  };

  for (const Vec3& start : starts) {
    // From world units to cells, counted from the field's lowest corner: a start 4.2 units along x
    // lies in column 10.
    const glm::ivec3 at((start - Vec3(field.bmin[0], field.bmin[1], field.bmin[2])) /
                        Vec3(field.cs, field.ch, field.cs));
    Require(at.x >= 0 && at.z >= 0 && at.x < field.width && at.z < field.height, "a spawn lay outside the arena");
    const rcCompactCell& cell = field.cells[at.z * field.width + at.x];
    for (int span = cell.index; span < static_cast<int>(cell.index + cell.count); ++span) {
      // A column has a span for each floor in it. Only those within 8 cells, or 0.8 units, of the
      // start's height are taken, so a start does not open up the floors far above or below it.
      if (std::abs(field.spans[span].y - at.y) <= kStepCells) visit({at.x, at.z, span});
    }
  }
  // Fails only if none of the starts found a walkable span.
  Require(!open.empty(), "no spawn stood on open ground");
  while (!open.empty()) {
    const Place place = open.back();
    open.pop_back();
    for (int side = 0; side < 4; ++side) {
      const int link = rcGetCon(field.spans[place.span], side);
      if (link == RC_NOT_CONNECTED) continue;
      const int x = place.x + rcGetDirOffsetX(side), z = place.z + rcGetDirOffsetY(side);
      // A connection is counted from the first span of the neighbouring column, so that column's
      // index is added to get the span's place in the whole field.
      visit({x, z, static_cast<int>(field.cells[z * field.width + x].index) + link});
    }
  }
  for (int span = 0; span < field.spanCount; ++span) {
    if (!reached[span]) field.areas[span] = RC_NULL_AREA;
  }
}

Owned<rcCompactHeightfield> FindGround(rcContext& context, std::span<const Vec3> triangles,
                                       std::span<const Vec3> obstacles, const Bounds& arena) {
  int width = 0, depth = 0;
  rcCalcGridSize(&arena.min.x, &arena.max.x, kCellSize, &width, &depth);
  const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *solid, width, depth, &arena.min.x, &arena.max.x, kCellSize, kCellHeight),
          "making its grid");
  Rasterise(context, triangles, true, *solid);
  Rasterise(context, obstacles, false, *solid);
  // This filter may make spans walkable again, so it goes first; the two after it can still rule
  // out ledges and low ceilings.
  rcFilterLowHangingWalkableObstacles(&context, kStepCells, *solid);
  rcFilterLedgeSpans(&context, kHeightCells, kStepCells, *solid);
  rcFilterWalkableLowHeightSpans(&context, kHeightCells, *solid);

  Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  // Eroding by 3 cells keeps the edge of the ground 1.2 units from walls and drops. The mesh is
  // thus for the walker's centre, and a path along its edge does not scrape.
  Require(rcBuildCompactHeightfield(&context, kHeightCells, kStepCells, *solid, *ground) &&
              rcErodeWalkableArea(&context, kRadiusCells, *ground),
          "finding the ground");
  return ground;
}

std::string Encode(const rcPolyMesh& mesh, const rcPolyMeshDetail& heights) {
  // Detour's query filter passes over polygons that have no flag set, so each gets one.
  const std::vector<unsigned short> flags(mesh.npolys, 1);
  dtNavMeshCreateParams params{};
  params.verts = mesh.verts;
  params.vertCount = mesh.nverts;
  params.polys = mesh.polys;
  params.polyFlags = flags.data();
  params.polyAreas = mesh.areas;
  params.polyCount = mesh.npolys;
  params.nvp = mesh.nvp;
  params.detailMeshes = heights.meshes;
  params.detailVerts = heights.verts;
  params.detailVertsCount = heights.nverts;
  params.detailTris = heights.tris;
  params.detailTriCount = heights.ntris;
  std::ranges::copy(mesh.bmin, params.bmin);
  std::ranges::copy(mesh.bmax, params.bmax);
  // Detour wants these three in world units, whereas the Recast calls took them in cells.
  params.walkableHeight = kAgentHeight;
  params.walkableRadius = kAgentRadius;
  params.walkableClimb = kAgentStep;
  params.cs = kCellSize;
  params.ch = kCellHeight;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&params, &data, &size), "encoding");
  // Detour allocated the data; the returned string is filled from it before the owner frees it.
  const Owned<void> owner(data, dtFree);
  return {reinterpret_cast<const char*>(data), static_cast<size_t>(size)};
}

}  // namespace

std::string BakeNavigation(std::span<const Vec3> triangles, std::span<const Vec3> obstacles, const Bounds& arena,
                           std::span<const Vec3> starts) {
  // False turns off Recast's logging and timers.
  rcContext context(false);
  const auto ground = FindGround(context, triangles, obstacles, arena);
  // This belongs after the erosion, which can cut narrow passages, and before the regions, which
  // are grown only over areas that are not null.
  KeepReachable(*ground, starts);

  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
  const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  // Each step reads the result of the one before it, and `&&` stops at the first that fails.
  Require(rcBuildDistanceField(&context, *ground) && rcBuildRegions(&context, *ground, 0, 0, kMergedRegionCells) &&
              rcBuildContours(&context, *ground, kOutlineErrorCells, kLongestEdgeCells, *outlines) &&
              rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *mesh) &&
              rcBuildPolyMeshDetail(&context, *mesh, *ground, kHeightSampleSpacing, kHeightError, *heights),
          "making polygons");
  // Recast rounds heights up, and then adds a cell: walkers would hover.
  for (int vertex = 0; vertex < heights->nverts; ++vertex) heights->verts[vertex * 3 + 1] -= kCellHeight;
  return Encode(*mesh, *heights);
}

}  // namespace windup::bake
