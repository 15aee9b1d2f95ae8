#pragma once

#include <optional>
#include <vector>

#include "platform/physics/hit.h"

// Exact tests against one volume, all built on the distance between two convex shapes.
namespace windup {

struct Volume;

// An upright capsule; also a sphere, or a point.
struct Probe {
  Vec3 centre;
  float radius = 0;
  float halfShaft = 0;  // from the centre to that of either cap

  Vec3 Extent() const { return {radius, radius + halfShaft, radius}; }
};

// A probe on its way.
struct Sweep {
  // What it makes of a volume that it overlaps from the start.
  enum class FromInside { Pass, Hit, HitIfGoingDeeper };

  Probe probe;
  Vec3 direction;  // of length 1
  float length;
  FromInside fromInside = FromInside::Pass;
};

struct Overlap {
  Vec3 wayOut;  // of length 1
  float depth;
};

bool Overlaps(const Volume& a, const Volume& b);
bool Overlaps(const Probe& probe, const Volume& volume);
// Of a triangle mesh, the deepest.
std::optional<Overlap> FindOverlap(const Probe& probe, const Volume& volume);
std::optional<Hit> FindHit(const Sweep& sweep, const Volume& volume);
std::optional<Hit> FindNearestHit(Sweep sweep, const std::vector<Volume*>& volumes);

}  // namespace windup
