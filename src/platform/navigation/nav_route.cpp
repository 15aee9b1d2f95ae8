/*
 * Wraps a Detour path corridor: a place, a target and the polygons between them. `HeadFor` lays
 * the polygons, `Walk` moves the place along them, and `Corners` draws the bends of the way from
 * both. The query belongs to the mesh and keeps its search state inside, so routes on one mesh
 * must not search at the same time.
 */
#include "platform/navigation/nav_route.h"

#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include <algorithm>

namespace windup {
namespace {

constexpr int kMostPolygons = 256;
constexpr float kLookAhead = 40;  // units

const dtQueryFilter kEverywhere;

Vec3 ToVec3(const float* values) { return {values[0], values[1], values[2]}; }

}  // namespace

NavRoute::NavRoute(const NavMesh& mesh, NavPoint start)
    : query(*mesh.query), corridor(std::make_unique<dtPathCorridor>()) {
  // One more than a search returns, as `setCorridor` needs its path to be shorter than the
  // corridor's room.
  corridor->init(kMostPolygons + 1);
  corridor->reset(start.polygon, &start.position.x);
}

NavRoute::~NavRoute() = default;

Vec3 NavRoute::Position() const { return ToVec3(corridor->getPos()); }

Vec3 NavRoute::End() const { return ToVec3(corridor->getTarget()); }

bool NavRoute::HeadFor(NavPoint goal) {
  std::array<dtPolyRef, kMostPolygons> polygons;
  int count = 0;
  // Walking can lengthen the corridor beyond what `polygons` holds; then it searches anew.
  if (goal.polygon == corridor->getLastPoly() && corridor->getPathCount() <= kMostPolygons) {
    count = corridor->getPathCount();
    std::copy_n(corridor->getPath(), count, polygons.begin());
  } else {
    query.findPath(corridor->getFirstPoly(), goal.polygon, corridor->getPos(), &goal.position.x, &kEverywhere,
                   polygons.data(), &count, kMostPolygons);
  }
  if (count == 0) return false;

  const bool reached = polygons[count - 1] == goal.polygon;
  Vec3 end = goal.position;
  // A search that falls short stops at the polygon closest to the goal, so the end is moved into
  // that one.
  if (!reached) query.closestPointOnPoly(polygons[count - 1], &goal.position.x, &end.x, nullptr);
  corridor->setCorridor(&end.x, polygons.data(), count);
  return reached;
}

void NavRoute::Walk(Vec3 step) {
  const Vec3 to = Position() + step;
  corridor->movePosition(&to.x, &query, &kEverywhere);
}

void NavRoute::CutCorner() {
  if (const auto next = Corners(2); next.size() == 2) {
    corridor->optimizePathVisibility(&next[1].x, kLookAhead, &query, &kEverywhere);
  }
}

std::span<const Vec3> NavRoute::Corners(int most) {
  std::array<unsigned char, kMostCorners> flags;
  std::array<dtPolyRef, kMostCorners> polygons;
  // The start takes up one place, and is then left out.
  const int count = corridor->findCorners(&corners[0].x, flags.data(), polygons.data(),
                                          std::min(most + 1, kMostCorners), &query, &kEverywhere);
  return std::span(corners).first(std::min(count, most));
}

}  // namespace windup
