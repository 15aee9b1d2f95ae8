#pragma once

#include "platform/world/math.h"

namespace windup {

// Distances from the four sides of a rectangle. One number gives all four; two give the sides, then top and bottom.
struct Edges {
  constexpr Edges(float all = 0) : Edges(all, all) {}
  constexpr Edges(float sides, float ends) : Edges(sides, ends, sides, ends) {}
  constexpr Edges(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 BottomLeft() const { return {left, bottom}; }
  Vec2 TopRight() const { return {right, top}; }
  Vec2 Total() const { return BottomLeft() + TopRight(); }
  bool operator==(const Edges&) const = default;

  float left, top, right, bottom;
};

// An upright rectangle, y up.
struct Area {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Vec2 Centre() const { return At(Vec2(0.5f)); }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Area Inset(Edges edges) const { return {min + edges.BottomLeft(), max - edges.TopRight()}; }
  Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

// Points of a rectangle as fractions of its size: anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

// Where a rectangle ends up. Its own coordinates run from (0, 0) at its bottom left corner to `size`.
struct Placement {
  Vec2 size{0};
  Vec2 origin{0};
  glm::mat2 axes{1};

  Vec2 ToScreen(Vec2 own) const { return origin + axes * own; }
  // Not finite where the rectangle is scaled to nothing.
  Vec2 ToOwn(Vec2 screen) const { return glm::inverse(axes) * (screen - origin); }
  bool Contains(Vec2 screen) const { return Area{Vec2(0), size}.Contains(ToOwn(screen)); }
  // The upright area round it.
  Area Bounds() const {
    const Vec2 centre = ToScreen(size * 0.5f);
    const Vec2 half = (glm::abs(axes[0] * size.x) + glm::abs(axes[1] * size.y)) * 0.5f;
    return {centre - half, centre + half};
  }
  // Turns and scales it about a point of its own.
  void Transform(const glm::mat2& change, Vec2 about) {
    origin = ToScreen(about - change * about);
    axes *= change;
  }
};

}  // namespace windup
