/*
 * Finds what a ray hits among triangles, with a tree of bounding boxes. The constructor copies the
 * wanted faces into one array, Build reorders it in place so that each leaf is a run of it, and
 * Trace walks the tree from the root with a small stack. Nearest and Blocked share that walk;
 * Blocked ends it at the first hit. Hits point to the caller's faces, which must stay in place as
 * long as the tracer is used.
 */
#include "bake/map/ray_tracer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

namespace windup::bake {
namespace {

constexpr int kLeafSize = 3;
constexpr int kBins = 16;
// An inner node takes one entry off and puts at most two on, so the stack grows by no more than
// one a level. Past the limit, `at` throws.
constexpr int kStackSize = 128;
constexpr float kMiss = std::numeric_limits<float>::infinity();

struct Bin {
  Bounds bounds;
  int count = 0;

  void Add(const Bin& other) {
    bounds.Add(other.bounds);
    count += other.count;
  }
  // In proportion to the triangles that a random ray must be tested against.
  float Cost() const {
    const Vec3 size = bounds.Size();
    // Half the box's surface times the count: 2 triangles in a box of 1 by 2 by 3 cost 22. An
    // empty side costs infinity, so a cut that separates nothing is never chosen.
    return count == 0 ? kMiss : count * (size.x * size.y + size.y * size.z + size.z * size.x);
  }
};

Bounds BoundsOf(const Face& face) {
  Bounds bounds;
  for (const Vec3& point : face.points) bounds.Add(point);
  return bounds;
}

int BinOf(const Face& face, const Bounds& bounds, int axis) {
  // The lower limit avoids a division by zero when all centres agree on this axis; they then share
  // bin 0.
  const float share = (face.Center()[axis] - bounds.min[axis]) / std::max(bounds.Size()[axis], 1e-6f);
  // The outermost centre has a share of 1, which would be bin 16; the clamp puts it into 15.
  return std::clamp(static_cast<int>(share * kBins), 0, kBins - 1);
}

float EntryDistance(const Bounds& bounds, Vec3 origin, Vec3 inverseDirection, float reach) {
  // Starting at 0 ignores what lies behind the origin, and makes a box that contains the origin be
  // entered at once.
  float enter = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const float a = (bounds.min[axis] - origin[axis]) * inverseDirection[axis];
    const float b = (bounds.max[axis] - origin[axis]) * inverseDirection[axis];
    enter = std::max(enter, std::min(a, b));
    reach = std::min(reach, std::max(a, b));
  }
  return enter <= reach ? enter : kMiss;
}

}  // namespace

RayTracer::RayTracer(std::span<const Face> faces, bool (*wanted)(const Surface&)) {
  for (const Face& face : faces) {
    const auto& [a, b, c] = face.points;
    if (wanted(face.surface)) triangles.push_back({a, b - a, c - a, &face});
  }
  if (triangles.empty()) return;
  nodes.emplace_back();
  Build(0, triangles);
}

void RayTracer::Build(int node, std::span<Triangle> range) {
  Bounds bounds, centers;
  for (const Triangle& triangle : range) {
    bounds.Add(BoundsOf(*triangle.face));
    centers.Add(triangle.face->Center());
  }
  // Each node starts as a leaf: `first` is an index into `triangles` and `count` is above zero. If
  // it is split, it is overwritten with a count of 0, and `first` is then the index of its first
  // child.
  nodes[node] = {bounds, static_cast<int>(range.data() - triangles.data()), static_cast<int>(range.size())};
  if (range.size() <= kLeafSize) return;

  float bestCost = kMiss;
  int bestAxis = 0, bestCut = 0;
  for (int axis = 0; axis < 3; ++axis) {
    std::array<Bin, kBins> bins;
    for (const Triangle& triangle : range)
      bins[BinOf(*triangle.face, centers, axis)].Add({BoundsOf(*triangle.face), 1});
    for (int cut = 1; cut < kBins; ++cut) {
      Bin below, above;
      for (int bin = 0; bin < kBins; ++bin) (bin < cut ? below : above).Add(bins[bin]);
      const float cost = below.Cost() + above.Cost();
      if (cost < bestCost) std::tie(bestCost, bestAxis, bestCut) = std::tuple(cost, axis, cut);
    }
  }
  // All centres fell into one bin on every axis. The node stays a leaf, however large, which also
  // ends the recursion.
  if (bestCost == kMiss) return;

  // The same bins as in the search decide the side, so neither half can be empty.
  const auto middle = std::stable_partition(range.begin(), range.end(), [&](const Triangle& triangle) {
    return BinOf(*triangle.face, centers, bestAxis) < bestCut;
  });
  // The children lie next to each other, so one index finds both. Growing `nodes` may move it,
  // which is why nodes are passed by index and not by reference.
  const int children = static_cast<int>(nodes.size());
  nodes.resize(nodes.size() + 2);
  nodes[node] = {bounds, children, 0};
  Build(children, {range.begin(), middle});
  Build(children + 1, {middle, range.end()});
}

template <bool kAnyHit>
std::optional<RayTracer::Hit> RayTracer::Trace(Vec3 origin, Vec3 direction, float reach) const {
  constexpr float kTiny = 1e-9f;
  constexpr float kSeam = 1e-5f;       // so that no ray slips between two triangles
  constexpr float kTouching = 0.002f;  // where two solids touch, a ray leaves the one before it enters the other
  std::optional<Hit> hit;
  if (nodes.empty()) return hit;
  // Zero components are swapped for a tiny number to keep the inverse finite.
  const Vec3 inverse = 1.f / glm::mix(direction, Vec3(kTiny), glm::equal(direction, Vec3(0)));

  std::array<int, kStackSize> stack;
  int depth = 0;
  stack[depth++] = 0;
  while (depth > 0) {
    const Node& node = nodes[stack[--depth]];
    if (node.count == 0) {
      const float first = EntryDistance(nodes[node.first].bounds, origin, inverse, reach);
      const float second = EntryDistance(nodes[node.first + 1].bounds, origin, inverse, reach);
      const int nearer = second < first;
      // The farther child goes on first, so that the nearer is taken off first. A hit there
      // shortens `reach` and can spare the boxes behind it.
      if (std::max(first, second) != kMiss) stack.at(depth++) = node.first + 1 - nearer;
      if (std::min(first, second) != kMiss) stack.at(depth++) = node.first + nearer;
      continue;
    }
    for (const Triangle& triangle : std::span(triangles).subspan(node.first, node.count)) {
      // The Möller–Trumbore test: u and v are the weights of the second and third corners. The
      // determinant is positive when the ray meets the front, negative from behind, and near zero
      // when it runs along the plane.
      const Vec3 p = glm::cross(direction, triangle.edge2);
      const float determinant = glm::dot(triangle.edge1, p);
      if (std::abs(determinant) < kTiny) continue;
      const Vec3 offset = (origin - triangle.corner) * (1 / determinant);
      const float u = glm::dot(offset, p);
      if (u < -kSeam || u > 1 + kSeam) continue;
      const Vec3 q = glm::cross(offset, triangle.edge1);
      const float v = glm::dot(direction, q);
      const float distance = glm::dot(triangle.edge2, q);
      const bool fromBehind = determinant < 0;
      // Front faces rank slightly farther than they are. A front at 5 ranks 5.002 and loses to a
      // back face at 5.001, so the ray is seen to leave the first solid.
      const float rank = fromBehind ? distance : distance + kTouching;
      if (v < -kSeam || u + v > 1 + kSeam || distance <= 0 || rank >= reach) continue;
      hit = {triangle.face, distance, fromBehind};
      if (kAnyHit) return hit;
      // The rank, not the distance, becomes the new limit, so that later triangles are compared on
      // the same terms.
      reach = rank;
    }
  }
  return hit;
}

std::optional<RayTracer::Hit> RayTracer::Nearest(Vec3 origin, Vec3 direction, float reach) const {
  return Trace<false>(origin, direction, reach);
}

bool RayTracer::Blocked(Vec3 origin, Vec3 direction, float reach) const {
  return Trace<true>(origin, direction, reach).has_value();
}

}  // namespace windup::bake
