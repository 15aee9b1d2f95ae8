/*
 * Builds the frame's draw list: canvases in the world first, from far to near, then those of the
 * screen over them, bottom first. The painter is made on demand, because the unloading of a scene
 * discards it.
 */
#include <algorithm>
#include <cmath>

#include "platform/ui/paint/painter.h"
#include "platform/ui/screen.h"

namespace windup {
namespace {

constexpr float kNearest = 0.3f;  // world units
// Pixels per canvas unit between which a canvas in the world is drawn in finer and finer steps.
constexpr float kTooSmallToSee = 0.02f;
constexpr float kCoarsest = 0.25f;
constexpr float kFinest = 2;

// Maps canvas units to the world. The object's position is the middle of the canvas, while its
// units count from the bottom left corner, hence the step back by half the size.
Mat4 WorldMatrix(const Canvas& canvas, const CanvasViewpoint& viewpoint) {
  const Quat rotation = canvas.facesCamera ? viewpoint.rotation : canvas.object->Rotation();
  const Vec3 scale = canvas.object->Scale() * canvas.worldScale;
  const Vec3 right = rotation * kRight * scale.x;
  const Vec3 up = rotation * kUp * scale.y;
  const Vec3 corner = canvas.object->Position() - (right * canvas.worldSize.x + up * canvas.worldSize.y) * 0.5f;
  return {Vec4(right, 0), Vec4(up, 0), Vec4(0), Vec4(corner, 1)};
}

}  // namespace

const DrawList& Screen::Draw(const std::optional<CanvasViewpoint>& viewpoint) {
  if (!painter) painter = std::make_unique<Painter>();
  return painter->PaintFrame([&] {
    if (viewpoint) PaintWorld(*viewpoint);
    for (Canvas* canvas : ScreenCanvases()) painter->PaintOnScreen(*canvas, PixelsPerUnit());
  });
}

void Screen::PaintWorld(const CanvasViewpoint& viewpoint) {
  std::vector<std::pair<float, Canvas*>> byDepth;
  canvases.ForEach([&](Canvas& canvas) {
    const float depth = glm::dot(canvas.object->Position() - viewpoint.position, viewpoint.rotation * kForward);
    if (canvas.IsInWorld() && depth > kNearest) byDepth.emplace_back(depth, &canvas);
  });
  std::ranges::stable_sort(byDepth, std::greater(), [](const auto& entry) { return entry.first; });

  // In pixels: a height of 720 and a view of 90 degrees give 360. A canvas unit 0.01 high at depth
  // 5 is then seen at 0.72 pixels.
  const float focalLength = pixelSize.y / (2 * std::tan(glm::radians(viewpoint.fieldOfView) / 2));
  for (const auto& [depth, canvas] : byDepth) {
    const Mat4 matrix = WorldMatrix(*canvas, viewpoint);
    const float seen = glm::length(matrix[1]) * focalLength / depth;
    if (seen < kTooSmallToSee) continue;
    // Rounding up to a power of two, here 0.72 to 1, keeps the same step over a range of distances
    // instead of changing it with each movement.
    painter->PaintInWorld(*canvas, matrix, std::clamp(std::exp2(std::ceil(std::log2(seen))), kCoarsest, kFinest));
  }
}

}  // namespace windup
