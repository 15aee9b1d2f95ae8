/*
 * Sorts the charts into the cells of a grid and writes those of each cell into one or more chunks,
 * with 16-bit indices. Vertices carry a position, a colour with the sun's facing in its alpha, and
 * a place in the lightmap, so the atlas must be packed by now. The bounds are taken last, from the
 * finished vertices.
 */
#include "bake/map/chunks.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace windup::bake {
namespace {

constexpr float kCellSize = 32;
constexpr size_t kMostVertices = std::numeric_limits<uint16_t>::max();

// Wide charts, such as floors, would spoil a cell's bounds, and so have a cell of their own.
std::tuple<bool, int, int> CellOf(const Chart& chart, const Bounds& arena) {
  if (chart.extent.x > 2 * kCellSize) return {true, 0, 0};
  // Charts far outside are pulled in to half a cell from the arena, so the surroundings add few
  // cells.
  const Vec3 center = glm::clamp(chart.faces.front()->Center(), arena.min - kCellSize / 2, arena.max + kCellSize / 2);
  // The half centres a cell on the arena's middle: 15 units off it is still cell 0, and 17 units
  // is cell 1.
  const glm::ivec3 cell(glm::floor((center - arena.Center()) / kCellSize + 0.5f));
  return {false, cell.x, cell.z};
}

void Append(const Chart& chart, const Atlas& atlas, const Lighting& lighting, MapChunk& chunk) {
  const auto firstOfChart = std::ssize(chunk.vertices);
  // The last coat of paint is the top one.
  std::vector<const Face*> faces(chart.paint.rbegin(), chart.paint.rend());
  faces.insert(faces.end(), chart.faces.begin(), chart.faces.end());
  for (const Face* face : faces) {
    for (int corner = 0; corner < 3; ++corner) {
      const Vec3 point = face->points[corner];
      const float facing = lighting.Facing(*face, face->normals[corner]);
      const MapVertex vertex{point, ToBytes({face->colors[corner], facing}),
                             (Vec2(chart.corner) + chart.TexelOf(point) + 0.5f) / Vec2(atlas.size)};
      // Searches only this chart's vertices, since others at the same position have another place
      // in the lightmap. Within a chart that place follows from the position, and need not be
      // compared.
      const auto same = std::find_if(chunk.vertices.begin() + firstOfChart, chunk.vertices.end(), [&](auto& other) {
        return other.position == vertex.position && other.color == vertex.color;
      });
      // For a new vertex this is the current count, which is the index it gets on the next line.
      chunk.indices.push_back(static_cast<uint16_t>(same - chunk.vertices.begin()));
      if (same == chunk.vertices.end()) chunk.vertices.push_back(vertex);
    }
  }
}

}  // namespace

std::vector<MapChunk> MergeIntoChunks(const Atlas& atlas, const Lighting& lighting, const Bounds& arena) {
  std::map<std::tuple<bool, int, int>, std::vector<const Chart*>> cells;
  for (const Chart& chart : atlas.charts) cells[CellOf(chart, arena)].push_back(&chart);

  std::vector<MapChunk> chunks;
  for (auto& [cell, charts] : cells) {
    // Small things lie on large ones: drawn first, they spare the pixels that they hide.
    std::ranges::stable_sort(charts, {}, [](const Chart* chart) { return chart->extent.x * chart->extent.y; });
    chunks.emplace_back();
    for (const Chart* chart : charts) {
      // Counts three vertices to a face, as if none were shared, so the chunk cannot outgrow its
      // indices midway through a chart.
      if (chunks.back().vertices.size() + 3 * (chart->faces.size() + chart->paint.size()) > kMostVertices)
        chunks.emplace_back();
      Append(*chart, atlas, lighting, chunks.back());
    }
  }
  for (MapChunk& chunk : chunks) {
    Bounds bounds;
    for (const MapVertex& vertex : chunk.vertices) bounds.Add(vertex.position);
    chunk.boundsMin = bounds.min;
    chunk.boundsMax = bounds.max;
  }
  return chunks;
}

}  // namespace windup::bake
