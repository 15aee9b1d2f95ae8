/*
 * Draws a map from above by casting one ray down for each pixel. Each ray is first tried against
 * the bare solids, to find walls that are cut through, and then against everything seen, paint
 * included, for the colour. Pixels with nothing below stay transparent.
 */
#include "bake/map/floor_plan.h"

#include <vector>

#include "bake/map/ray_tracer.h"

namespace windup::bake {

Picture DrawFloorPlan(std::span<const Face> faces, const MapMarker& area, Color cutColor) {
  constexpr float kPixelsPerUnit = 3;
  constexpr float kReach = 100;
  const RayTracer bare(faces, [](const Surface& surface) { return surface.seen && !surface.painted; });
  const RayTracer painted(faces, [](const Surface& surface) { return surface.seen; });
  const auto colorBelow = [&](Vec3 point) {
    // Inside a wall, the first thing below is its own bottom, from behind.
    if (const auto bottom = bare.Nearest(point, kDown, kReach); bottom && bottom->fromBehind) return cutColor;
    const auto below = painted.Nearest(point, kDown, kReach);
    return below ? Color(below->face->colors[0], 1) : Color(0);
  };

  const glm::ivec2 size(Vec2(area.size.x, area.size.z) * kPixelsPerUnit);
  std::vector<uint8_t> rgba;
  for (int row = 0; row < size.y; ++row) {
    for (int column = 0; column < size.x; ++column) {
      // From the picture's middle to the pixel's, with row 0 at the greatest z: of 6 rows, the
      // first lies 2.5 pixels, or 0.83 units, up.
      const Vec3 offset(column + 0.5f - size.x / 2.f, 0, size.y / 2.f - row - 0.5f);
      for (const uint8_t byte : ToBytes(colorBelow(area.position + offset / kPixelsPerUnit))) rgba.push_back(byte);
    }
  }
  return {size.x, size.y, std::move(rgba)};
}

}  // namespace windup::bake
