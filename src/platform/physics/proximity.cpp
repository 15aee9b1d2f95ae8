#include "platform/physics/proximity.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/volume.h"

namespace windup {
namespace {

constexpr double kTouch = 2e-4;  // a sweep stops this near: any nearer and a ray's normal would be noise
constexpr double kParallel = 1e-5;
constexpr int kMostAdvances = 32;

struct Piece {
  const btConvexShape& shape;
  btTransform pose;
};

struct Gap {
  double width;      // negative where the two overlap
  btVector3 normal;  // from the second piece to the first
  btVector3 point;   // on the second
};

// A convex shape is a core, such as a capsule's shaft, swollen by its margin. Where two cores meet, finding out how
// deeply takes fifty times as long as anything else here.
enum class Depth { Measure, Ignore };

Gap GapBetween(const Piece& a, const Piece& b, Depth depth) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depthSolver;
  btGjkPairDetector detector(&a.shape, &b.shape, &simplex, depth == Depth::Measure ? &depthSolver : nullptr);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = a.pose;
  input.m_transformB = b.pose;
  btPointCollector closest;
  detector.getClosestPoints(input, closest, nullptr);
  if (closest.m_hasResult) return {closest.m_distance, closest.m_normalOnBInWorld, closest.m_pointInWorld};
  return {-(a.shape.getMargin() + b.shape.getMargin() + kTouch), {0, 1, 0}, a.pose.getOrigin()};
}

template <class Visit>
struct TriangleVisitor : btTriangleCallback {
  TriangleVisitor(const btTransform& pose, Visit& visit) : pose(pose), visit(visit) {}

  void processTriangle(btVector3* corners, int, int) override {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    triangle.setMargin(0);
    visit(Piece{triangle, pose});
  }

  const btTransform& pose;
  Visit& visit;
};

Piece WholeOf(const Volume& volume) { return {static_cast<btConvexShape&>(*volume.shape.geometry), volume.pose}; }

// The volume itself if it is convex, or else those of its triangles that lie near the piece's way.
template <class Visit>
void ForEachPieceNear(const Volume& volume, const Piece& piece, const btVector3& travel, Visit&& visit) {
  if (volume.shape.geometry->isConvex()) return visit(WholeOf(volume));
  auto& mesh = static_cast<btBvhTriangleMeshShape&>(*volume.shape.geometry);
  const btTransform local = volume.pose.inverseTimes(piece.pose);
  btVector3 low, high;
  piece.shape.getAabb(local, low, high);
  TriangleVisitor visitor(volume.pose, visit);
  if (travel.fuzzyZero()) return mesh.processAllTriangles(&visitor, low, high);
  const btVector3 from = local.getOrigin();
  mesh.performConvexcast(&visitor, from, from + travel * volume.pose.getBasis(), low - from, high - from);
}

std::optional<Overlap> DeepestOverlap(const Piece& piece, const Volume& volume, Depth depth) {
  std::optional<Overlap> deepest;
  ForEachPieceNear(volume, piece, {0, 0, 0}, [&](const Piece& other) {
    const Gap gap = GapBetween(piece, other, depth);
    if (-gap.width > (deepest ? deepest->depth : 0)) deepest = {FromBullet(gap.normal), static_cast<float>(-gap.width)};
  });
  return deepest;
}

// The gap between two convex shapes is a convex function of the distance travelled. So advancing by the gap over the
// rate at which it closes never overshoots, and a gap that has stopped closing never closes again.
std::optional<Hit> Approach(Piece moving, const Sweep& sweep, const Piece& target, Collider& collider) {
  const btVector3 start = moving.pose.getOrigin();
  const btVector3 direction = ToBullet(sweep.direction);
  const Depth depth = sweep.fromInside == Sweep::FromInside::HitIfGoingDeeper ? Depth::Measure : Depth::Ignore;
  double travelled = 0;
  for (int advance = 0; advance < kMostAdvances && travelled <= sweep.length; ++advance) {
    moving.pose.setOrigin(start + direction * travelled);
    const Gap gap = GapBetween(moving, target, depth);
    const Hit hit{&collider, collider.object, FromBullet(gap.point), FromBullet(gap.normal),
                  static_cast<float>(travelled)};
    if (advance == 0 && gap.width < -kTouch / 2) {
      if (sweep.fromInside == Sweep::FromInside::Pass) break;
      if (sweep.fromInside == Sweep::FromInside::Hit) return hit;
    }
    const double closing = -gap.normal.dot(direction);
    if (closing < kParallel) break;
    if (gap.width <= kTouch) return hit;
    travelled += (gap.width - kTouch / 2) / closing;
  }
  return std::nullopt;
}

}  // namespace

bool Overlaps(const Volume& a, const Volume& b) {
  if (a.shape.geometry->isConvex()) return DeepestOverlap(WholeOf(a), b, Depth::Ignore).has_value();
  return b.shape.geometry->isConvex() && DeepestOverlap(WholeOf(b), a, Depth::Ignore).has_value();
}

bool Overlaps(const Probe& probe, const Volume& volume) {
  const btCapsuleShape capsule(probe.radius, 2 * probe.halfShaft);
  return DeepestOverlap({capsule, ToBullet(probe.centre, kNoRotation)}, volume, Depth::Ignore).has_value();
}

std::optional<Overlap> FindOverlap(const Probe& probe, const Volume& volume) {
  const btCapsuleShape capsule(probe.radius, 2 * probe.halfShaft);
  return DeepestOverlap({capsule, ToBullet(probe.centre, kNoRotation)}, volume, Depth::Measure);
}

std::optional<Hit> FindHit(const Sweep& sweep, const Volume& volume) {
  const btCapsuleShape capsule(sweep.probe.radius, 2 * sweep.probe.halfShaft);
  const Piece moving{capsule, ToBullet(sweep.probe.centre, kNoRotation)};
  std::optional<Hit> nearest;
  ForEachPieceNear(volume, moving, ToBullet(sweep.direction * sweep.length), [&](const Piece& target) {
    const auto hit = Approach(moving, sweep, target, volume.collider);
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  });
  return nearest;
}

std::optional<Hit> FindNearestHit(Sweep sweep, const std::vector<Volume*>& volumes) {
  std::optional<Hit> nearest;
  for (const Volume* volume : volumes) {
    const auto hit = FindHit(sweep, *volume);
    if (!hit || (nearest && hit->distance >= nearest->distance)) continue;
    nearest = hit;
    sweep.length = hit->distance;
  }
  return nearest;
}

}  // namespace windup
