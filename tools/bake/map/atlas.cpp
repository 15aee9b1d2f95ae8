/*
 * Lays the faces of a map out in a lightmap. Bare faces are grown into charts first, because
 * painted faces then look for a chart to lie on; those that find none get charts of their own.
 * Only when all charts exist can they be sized against the shared budget of texels, and only sized
 * charts can be packed. Charts point into the caller's span of faces, which must stay in place as
 * long as they are used.
 */
#include "bake/map/atlas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <limits>
#include <map>

#include "bake/map/ray_tracer.h"

namespace windup::bake {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kTexelBudget = 620'000;
constexpr float kFinestDensity = 4;       // texels to the unit
constexpr float kHalvingDistance = 10;    // units from the arena at which the density is half
constexpr float kWallDensity = 0.65f;     // of that of a floor, where shadows matter most
constexpr float kLeastAlignment = 0.55f;  // with a chart's first face: takes in the bevels round it

using Point = std::array<int, 3>;
using Edge = std::pair<Point, Point>;

// Rounding to 1/256 of a unit lets corners meet that differ by a rounding error. The ends are
// sorted, since two joined faces run along their common edge in opposite directions.
Edge EdgeOf(const Face& face, int index) {
  const auto snap = [](Vec3 point) {
    const glm::ivec3 snapped(glm::round(point * 256.f));
    return Point{snapped.x, snapped.y, snapped.z};
  };
  const Point from = snap(face.points[index]), to = snap(face.points[(index + 1) % 3]);
  return {std::min(from, to), std::max(from, to)};
}

// Turns the chart, along one of its first face's edges, so that its rectangle is smallest.
void ChooseAxes(Chart& chart) {
  const Face& seed = *chart.faces.front();
  float leastArea = std::numeric_limits<float>::max();
  for (int edge = 0; edge < 3; ++edge) {
    const Vec3 across = glm::normalize(seed.points[(edge + 1) % 3] - seed.points[edge]);
    const Vec3 down = glm::cross(seed.Normal(), across);
    Bounds flat;
    for (const Face* face : chart.faces) {
      for (const Vec3& point : face->points) flat.Add(Vec3(glm::dot(point, across), glm::dot(point, down), 0));
    }
    const float area = flat.Size().x * flat.Size().y;
    if (area >= leastArea) continue;
    leastArea = area;
    chart.across = across;
    chart.down = down;
    chart.start = Vec2(flat.min);
    chart.extent = Vec2(flat.Size());
  }
  // The longer side always goes across, which keeps the packed rows low. MergeIntoChunks relies on
  // it too, when it tells wide charts by extent.x alone.
  if (chart.extent.y > chart.extent.x) {
    std::swap(chart.across, chart.down);
    std::swap(chart.start.x, chart.start.y);
    std::swap(chart.extent.x, chart.extent.y);
  }
}

std::vector<Chart> GrowCharts(std::vector<const Face*> faces) {
  // The largest faces become seeds first, so a chart takes its direction from a broad face and not
  // from a bevel.
  std::ranges::stable_sort(faces, std::greater(), &Face::Area);
  std::map<Edge, std::vector<int>> facesAt;
  for (int index = 0; index < std::ssize(faces); ++index) {
    for (int edge = 0; edge < 3; ++edge) facesAt[EdgeOf(*faces[index], edge)].push_back(index);
  }

  std::vector<Chart> charts;
  std::vector<bool> taken(faces.size());
  for (size_t seed = 0; seed < faces.size(); ++seed) {
    if (taken[seed]) continue;
    taken[seed] = true;
    Chart& chart = charts.emplace_back(Chart{{faces[seed]}});
    // The list grows while it is walked, so this floods outwards over shared edges until no
    // neighbour fits.
    for (size_t next = 0; next < chart.faces.size(); ++next) {
      for (int edge = 0; edge < 3; ++edge) {
        for (const int other : facesAt[EdgeOf(*chart.faces[next], edge)]) {
          if (taken[other] || faces[other]->surface != faces[seed]->surface) continue;
          // Compared with the seed and not with the face next to it; otherwise a chart could creep
          // round a curve, and its far side would be squashed when flattened.
          if (glm::dot(faces[other]->Normal(), faces[seed]->Normal()) < kLeastAlignment) continue;
          taken[other] = true;
          chart.faces.push_back(faces[other]);
        }
      }
    }
    ChooseAxes(chart);
  }
  return charts;
}

// Whether the face lies within the chart's rectangle, but for a little slack. Paint that sticks
// out would read texels of a neighbouring chart.
bool Spans(const Chart& chart, const Face& face) {
  constexpr float kSlack = 0.01f;
  return std::ranges::all_of(face.points, [&](Vec3 point) {
    const Vec2 flat = Vec2(glm::dot(point, chart.across), glm::dot(point, chart.down)) - chart.start;
    return glm::distance(flat, glm::clamp(flat, Vec2(0), chart.extent)) < kSlack;
  });
}

// Gives each painted face to the chart that it lies on, and returns those that lie on none.
std::vector<const Face*> ApplyPaint(std::span<const Face> faces, std::vector<Chart>& charts) {
  constexpr float kThickestPaint = 0.3f;
  constexpr float kParallel = 0.99f;
  std::vector<Chart*> chartOf(faces.size());
  for (Chart& chart : charts) {
    // The offset from the start of the span is a face's index, so the charts must hold pointers
    // into this very span.
    for (const Face* face : chart.faces) chartOf[face - faces.data()] = &chart;
  }
  const RayTracer bare(faces, [](const Surface& surface) { return !surface.painted; });
  std::vector<const Face*> loose;
  for (const Face& face : faces) {
    if (!face.surface.painted) continue;
    // Looks from the middle of the paint into what it lies on. The host must be close below and
    // parallel; glowing paint is kept apart, as it must not show its host's light.
    const auto hit = bare.Nearest(face.Center(), -face.Normal(), kThickestPaint);
    const bool flat = hit && !face.surface.glows && glm::dot(hit->face->Normal(), face.Normal()) > kParallel;
    Chart* host = flat ? chartOf[hit->face - faces.data()] : nullptr;
    (host && Spans(*host, face) ? host->paint : loose).push_back(&face);
  }
  return loose;
}

float Importance(const Chart& chart, const Bounds& arena) {
  // Glowing faces have the same light all over, so their chart shrinks to the least size, 2 by 2
  // texels.
  if (chart.faces.front()->surface.glows) return 0;
  Bounds bounds;
  for (const Face* face : chart.faces) {
    for (const Vec3& point : face->points) bounds.Add(point);
  }
  const bool floor = chart.faces.front()->Normal().y > 0.5f;
  // A floor 10 units from the arena gets 1 / (1 + 1) = 0.5 of the density, a wall there 0.325.
  return (floor ? 1 : kWallDensity) / (1 + arena.DistanceTo(bounds.Center()) / kHalvingDistance);
}

void SizeCharts(std::vector<Chart>& charts, const Bounds& arena) {
  std::vector<float> importance;
  for (const Chart& chart : charts) importance.push_back(Importance(chart, arena));
  // Lowers the density by 4% at a time until the charts fit the budget. It counts their texels
  // only, not the gaps that packing leaves.
  for (float density = kFinestDensity; density > 0.1f; density *= 0.96f) {
    int texels = 0;
    for (size_t index = 0; index < charts.size(); ++index) {
      Chart& chart = charts[index];
      // The one more is for texels that sit on both ends: 10 units at 4 to the unit take 41. At
      // least 2 keeps size - 1 above zero for those who divide by it.
      chart.size = glm::clamp(glm::ivec2(glm::round(chart.extent * density * importance[index])) + 1, 2, kAtlasWidth);
      texels += chart.size.x * chart.size.y;
    }
    if (texels <= kTexelBudget) return;
  }
}

// In rows, tallest first. Returns the height used.
int Pack(std::vector<Chart>& charts) {
  std::ranges::stable_sort(charts, std::greater(), [](const Chart& chart) { return chart.size.y; });
  glm::ivec2 next(0);
  int bottom = 0;
  for (Chart& chart : charts) {
    // As the charts come tallest first, the first in a row sets its height, and `bottom` is where
    // the next row starts.
    if (next.x + chart.size.x > kAtlasWidth) next = {0, bottom};
    chart.corner = next;
    next.x += chart.size.x;
    bottom = std::max(bottom, next.y + chart.size.y);
  }
  return bottom;
}

}  // namespace

Vec2 Chart::TexelOf(Vec3 point) const {
  const Vec2 flat(glm::dot(point, across), glm::dot(point, down));
  // The chart's start falls on texel 0 and its far end on size - 1. The lower limit on the extent
  // avoids dividing by zero for a chart without height.
  return (flat - start) / glm::max(extent, 1e-6f) * Vec2(size - 1);
}

Atlas LayOutAtlas(std::span<const Face> faces, const Bounds& arena) {
  std::vector<const Face*> bare;
  for (const Face& face : faces) {
    if (!face.surface.painted) bare.push_back(&face);
  }
  Atlas atlas{.charts = GrowCharts(bare)};
  std::ranges::move(GrowCharts(ApplyPaint(faces, atlas.charts)), std::back_inserter(atlas.charts));
  SizeCharts(atlas.charts, arena);
  // A power of two each way is the quickest to sample.
  atlas.size = {kAtlasWidth, std::bit_ceil(static_cast<unsigned>(Pack(atlas.charts)))};
  return atlas;
}

}  // namespace windup::bake
