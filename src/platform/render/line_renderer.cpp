/*
 * Submits the points as one ribbon of constant width and colour; the object only chooses the pass.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/render_queue.h"

namespace windup {

void LineRenderer::Submit(RenderQueue& queue) {
  std::vector<RibbonPoint> ribbon;
  for (const Vec3 point : points) ribbon.push_back({point, width, Paint(LineColor())});
  queue.PassOf(*object).AddRibbon(ribbon);
}

}  // namespace windup
