/*
 * Cuts rectangles to shape and adds them to the current output as triangles. AddQuad takes
 * positions and texels together through the widget's cuts, then through the clip, and writes what
 * is left. AddSlices splits a stretchable image into quads for it.
 */
#include <algorithm>
#include <array>

#include "platform/ui/paint/painter.h"

namespace windup {
namespace {

struct Corner {
  Vec2 position;
  Vec2 texel;
};

// A convex polygon. Each cut adds one corner at most.
class Polygon {
 public:
  void Add(const Corner& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }
  std::span<Corner> Corners() { return {corners.data(), count}; }

  // Keeps the part on the inward side, adding a corner where an edge crosses the line. Only the
  // sign and ratio of depths count, so `inward` need not have length 1.
  void Apply(const Cut& cut) {
    const auto depth = [&](const Corner& corner) { return glm::dot(corner.position - cut.point, cut.inward); };
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return depth(corner) >= 0; })) return;

    Polygon kept;
    for (std::size_t i = 0; i < count; ++i) {
      const Corner& from = corners[i];
      const Corner& to = corners[(i + 1) % count];
      if (depth(from) >= 0) kept.Add(from);
      if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
      // One depth is negative and the other is not, so the divisor is not zero. From 3 to -1 the
      // share is 3 / 4.
      const float share = depth(from) / (depth(from) - depth(to));
      kept.Add({glm::mix(from.position, to.position, share), glm::mix(from.texel, to.texel, share)});
    }
    *this = kept;
  }

 private:
  // A quad has 4 corners and the clip adds up to 4, which leaves room for 8 cuts; Add drops
  // corners beyond that.
  std::array<Corner, 16> corners;
  std::size_t count = 0;
};

std::array<Cut, 4> SidesOf(const Area& area) {
  return {{{area.min, {1, 0}}, {area.min, {0, 1}}, {area.max, {-1, 0}}, {area.max, {0, -1}}}};
}

// One of the nine parts into which an inner area divides an outer one.
Area Slice(const Area& outer, const Area& inner, int column, int row) {
  const std::array lines{outer.min, inner.min, inner.max, outer.max};
  return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

}  // namespace

void Painter::CutTo(const Area& area) {
  // These join the cuts in force, so the area can only narrow them.
  for (const Cut& side : SidesOf(area)) cuts.push_back(side);
}

void Painter::AddSlices(const Area& outer, const Area& inner, const Area& texels, const Area& innerTexels, Color color,
                        bool hollow) {
  if (texels.IsEmpty()) return;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (hollow && row == 1 && column == 1) continue;
      AddQuad(Slice(outer, inner, column, row), Slice(texels, innerTexels, column, row), color);
    }
  }
}

void Painter::AddQuad(const Area& area, const Area& texels, Color color, Vec2 textureSize) {
  if (area.IsEmpty()) return;
  Polygon polygon;
  for (const Vec2 corner : {Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kTopRight, Anchor::kTopLeft}) {
    polygon.Add({area.At(corner), texels.At(corner)});
  }
  // Cuts are in the widget's own coordinates and the clip is in canvas units, so the placement is
  // applied between them.
  for (const Cut& cut : cuts) polygon.Apply(cut);
  for (Corner& corner : polygon.Corners()) corner.position = state.placement.ToScreen(corner.position);
  for (const Cut& side : SidesOf(state.clip)) polygon.Apply(side);

  const auto first = static_cast<std::uint32_t>(output->vertices.size());
  const Texel ink = ToTexel(Premultiplied(color * state.tint));
  for (const Corner& corner : polygon.Corners()) {
    output->vertices.push_back({toOutput * Vec4(corner.position, 0, 1), corner.texel / textureSize, ink});
  }
  // Five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4); fewer than three give nothing.
  for (std::uint32_t i = 2; i < polygon.Corners().size(); ++i) {
    output->indices.insert(output->indices.end(), {first, first + i - 1, first + i});
  }
}

}  // namespace windup
