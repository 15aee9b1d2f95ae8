/*
 * Builds a terrain as a grid of cells, two triangles each, whose heights come from a ripple and a
 * list of earthworks. ReadEarthworks first brings the mound and level lines into the terrain's own
 * space. BuildTerrain then samples the height function at the grid points and around them for
 * normals. The terrain's own placement is applied once, at the very end.
 */
#include "bake/map/terrain.h"

#include <algorithm>
#include <vector>

namespace windup::bake {
namespace {

constexpr int kMostCells = 200;  // each way

struct Earthwork {
  bool levels;
  float height, radius, slope;
  std::vector<Vec2> path;

  // The effect at a point, from 1 within `radius` of the path down to 0 at `radius + slope`. With
  // radius 4 and slope 2, a point 5 away gets 0.5. The distance is to the nearest spot on any leg,
  // or to the single point if the path has no legs.
  float Strength(Vec2 point) const {
    float distance = glm::distance(point, path.front());
    for (size_t i = 1; i < path.size(); ++i) {
      const Vec2 leg = path[i] - path[i - 1];
      const float along = Clamp01(glm::dot(point - path[i - 1], leg) / glm::dot(leg, leg));
      distance = std::min(distance, glm::distance(point, path[i - 1] + leg * along));
    }
    return 1 - glm::smoothstep(radius, radius + slope, distance);
  }
};

std::vector<Earthwork> ReadEarthworks(const Script& script) {
  std::vector<Earthwork> works;
  Walk(script, {}, [&](const Statement& line, const Placement& placement) {
    if (line.keyword != "mound" && line.keyword != "level") line.Fail("a terrain is shaped by mound and level");
    Earthwork work{line.keyword == "level", line.Arg(0).Number(), line.Number("radius", 0), line.Get("slope").Number()};
    // Runs at least once, even for a line with no point, because Strength needs a path that isn't
    // empty. The placement moves the points alone; height, radius and slope stay as written.
    for (size_t i = 1; i < std::max<size_t>(line.args.size(), 2); ++i) {
      const Vec2 given = line.Arg(i).Vector2();
      const Vec4 placed = placement.matrix * Vec4(given.x, 0, given.y, 1);
      work.path.emplace_back(placed.x, placed.z);
    }
    works.push_back(std::move(work));
  });
  return works;
}

}  // namespace

Triangles BuildTerrain(const Statement& terrain, const Placement& placement, const Palette& palette) {
  const Color color = palette.Get(terrain.Arg(0)), deepColor = palette.Get(terrain.Get("deep"));
  const Vec2 size = terrain.Arg(1).Vector2();
  const float depth = terrain.Get("depth").Number(), ripple = terrain.Number("ripple", 0);
  // Rounded to whole cells, and the step then follows from the count, so the grid fills the size
  // exactly. A size of 100,50 with cell=3 gives 33 by 17 cells.
  const glm::ivec2 cells = glm::clamp(glm::ivec2(glm::round(size / terrain.Get("cell").Number())), 1, kMostCells);
  const Vec2 step = size / Vec2(cells);
  const std::vector<Earthwork> works = ReadEarthworks(terrain.children);

  const auto heightAt = [&](Vec2 point) {
    // Even in both directions, so that a turned half of the map has the same ground.
    float height = ripple * std::cos(point.x * 0.31f + 2 * std::sin(point.y * 0.17f)) * std::cos(point.y * 0.23f);
    // Order matters, as a level pulls towards its height from whatever the earlier lines left. At
    // strength 0.5, ground at 1 goes to 2 under a level of 3 and then to 3 under a mound of 2;
    // with the mound first it ends at 2.5.
    for (const Earthwork& work : works) height += (work.height - (work.levels ? height : 0)) * work.Strength(point);
    return height;
  };
  const auto vertexAt = [&](int column, int row) {
    const Vec2 point = Vec2(column, row) * step - size / 2.f;
    const Vec2 dx(step.x / 2, 0), dz(0, step.y / 2);
    // The slope is measured across one step centred on the point. Neighbouring cells work out the
    // same normal for a shared corner, so the shading has no seams.
    const Vec3 normal((heightAt(point - dx) - heightAt(point + dx)) / step.x, 1,
                      (heightAt(point - dz) - heightAt(point + dz)) / step.y);
    const float height = heightAt(point);
    return Vertex{{point.x, height, point.y}, glm::normalize(normal), Lerp(color, deepColor, -height / depth)};
  };

  Triangles triangles;
  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x; ++column) {
      std::array quad{vertexAt(column, row), vertexAt(column, row + 1), vertexAt(column + 1, row + 1),
                      vertexAt(column + 1, row)};
      // Cut along the more level diagonal, so that a bank that runs slantwise has no teeth.
      const auto rise = [&](int from) { return std::abs(quad[from].position.y - quad[from + 2].position.y); };
      // Both triangles share the diagonal from quad[0] to quad[2]. Rotating by one swaps in the
      // other diagonal and keeps the winding. Heights 0, 1, 2, 1 have rises of 2 and 0, so they
      // are rotated.
      if (rise(1) < rise(0)) std::ranges::rotate(quad, quad.begin() + 1);
      triangles.push_back({{quad[0], quad[1], quad[2]}});
      triangles.push_back({{quad[0], quad[2], quad[3]}});
    }
  }
  Transform(triangles, placement.matrix);
  return triangles;
}

}  // namespace windup::bake
