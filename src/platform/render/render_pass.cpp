/*
 * Builds the sprite quads of one view, each with the depth that it is later sorted by. Sprites are
 * turned to the eye and passed on as plain quads, which are dropped when out of view; ribbons add
 * their quads directly, without that test.
 */
#include "platform/render/render_pass.h"

#include <algorithm>

namespace windup {

void RenderPass::AddQuad(SpriteShape shape, Vec3 center, Vec3 across, Vec3 upward, Color paint) {
  // The two lengths together reach at least as far as any corner, so no visible quad is lost.
  if (!view.SeesSphere(center, glm::length(across) + glm::length(upward))) return;
  const auto corner = [&](float x, float y) {
    return SpriteVertex{center + across * x + upward * y, SpriteUv(shape, Vec2(1 + x, 1 - y) / 2.f), paint};
  };
  sprites.push_back({{corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)}, view.Depth(center)});
}

void RenderPass::AddSprite(SpriteShape shape, Vec3 center, Vec2 size, float roll, Color paint) {
  const float sine = std::sin(glm::radians(roll));
  const float cosine = std::cos(glm::radians(roll));
  // A sprite of size 2 at distance 10 moves to 9 and shrinks to 0.9 of its size, so it looks
  // equally large.
  const float nearer = std::max(0.5f, 1 - size.x / 2 / Distance(center, view.eye));
  const Vec2 half = size * (nearer / 2);
  AddQuad(shape, glm::mix(view.eye, center, nearer), (view.right * cosine + view.up * sine) * half.x,
          (view.up * cosine - view.right * sine) * half.y, paint);
}

void RenderPass::AddRibbon(std::span<const RibbonPoint> points) {
  const auto edge = [&](std::size_t i, float side) {
    const RibbonPoint& point = points[i];
    // The direction runs between both neighbours, so adjoining quads share an edge; an end point
    // stands in for its missing neighbour.
    const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
    const Vec3 across = Normalized(glm::cross(along, point.position - view.eye)) * (point.width / 2);
    return SpriteVertex{point.position + across * side, SpriteUv(SpriteShape::Band, {0.5f, (1 + side) / 2}),
                        point.paint};
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float depth = view.Depth((points[i - 1].position + points[i].position) / 2.f);
    sprites.push_back({{edge(i - 1, -1), edge(i, -1), edge(i, 1), edge(i - 1, 1)}, depth});
  }
}

}  // namespace windup
