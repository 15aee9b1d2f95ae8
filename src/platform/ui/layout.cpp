/*
 * `Pack` collects the children that take part and lays them out from a top left corner at (0, 0),
 * with y running negative downward. `Measure` needs only the extent of that, while `Arrange` also
 * shifts the cells into the padded, aligned place. Both share the packing, so a measured size
 * agrees with the arrangement made in it.
 */
#include "platform/ui/layout.h"

#include <algorithm>

namespace windup {
namespace {

Vec2 Extent(const std::vector<Layout::Cell>& cells) {
  Vec2 extent{0};
  for (const Layout::Cell& cell : cells) extent = glm::max(extent, Vec2(cell.area.max.x, -cell.area.min.y));
  return extent;
}

Area Hanging(Vec2 fromTopLeft, Vec2 size) {
  return {{fromTopLeft.x, -fromTopLeft.y - size.y}, {fromTopLeft.x + size.x, -fromTopLeft.y}};
}

}  // namespace

std::vector<Layout::Cell> Layout::Arrange(Vec2 size) const {
  const Vec2 room = size - padding.Total();
  std::vector<Cell> cells = Pack(room);
  const Vec2 extent = Extent(cells);
  // Adding the extent's height lifts the hanging cells to start at 0. With 200 of height, no
  // padding, an extent of 50 and centring, the top lands at 75 + 50 = 125, leaving 75 on either
  // side.
  const Vec2 shift = padding.BottomLeft() + (room - extent) * align + Vec2(0, extent.y);
  for (Cell& cell : cells) cell.area = {cell.area.min + shift, cell.area.max + shift};
  return cells;
}

Vec2 Layout::Measure(Vec2 offered) {
  // An unbounded side becomes 0, which the packing takes as unknown.
  const Vec2 room = glm::mix(offered - padding.Total(), Vec2(0), glm::greaterThanEqual(offered, Vec2(kUnbounded)));
  return Extent(Pack(room)) + padding.Total();
}

std::vector<Layout::Cell> Layout::Pack(Vec2 room) const {
  std::vector<Cell> cells;
  for (const Object* child : object->Children()) {
    const Rect* rect = child->IsActive() && !child->IsDoomed() ? child->Get<Rect>() : nullptr;
    if (rect && !rect->floating) cells.push_back({rect});
  }
  kind == Kind::Grid ? PackGrid(cells, room) : PackLine(cells, room);
  return cells;
}

void Layout::PackLine(std::vector<Cell>& cells, Vec2 room) const {
  const int along = kind == Kind::Row ? 0 : 1;
  const int across = 1 - along;

  // One spacing is added because the loop subtracts one per child, though there is one gap fewer.
  // Two children of 30 in 100 with spacing 10 leave 110 - 80 = 30.
  float spare = room[along] + spacing[along];
  float shares = 0;
  float fitted = 0;
  float thickness = 0;
  for (Cell& cell : cells) {
    Vec2 offered = glm::max(cell.rect->size, 0.f);
    if (offered[across] == 0) offered[across] = room[across];
    const Vec2 size = cell.rect->grow > 0 ? offered : cell.rect->Fit(offered);
    // Until the last loop places the cells, `area.max` holds just the size.
    cell.area.max = size;
    spare -= size[along] + spacing[along];
    shares += cell.rect->grow;
    if (cell.rect->fitWidth) fitted += size.x;
  }
  for (Cell& cell : cells) {
    Vec2& size = cell.area.max;
    if (cell.rect->grow > 0) {
      size[along] += std::max(spare, 0.f) * cell.rect->grow / shares;
      // Fitted only now, because the size across may depend on the final length.
      size[across] = cell.rect->Fit(size)[across];
    } else if (kind == Kind::Row && cell.rect->fitWidth && spare < 0 && room.x > 0 && fitted > 0) {
      // Lacking 30 with 120 of fitted width, each keeps 0.75 of its own. An unknown room also
      // makes `spare` negative, so it must not shrink anything.
      size.x *= std::max(0.f, 1 + spare / fitted);
    }
    thickness = std::max(thickness, size[across]);
  }

  // `align.y` counts upward but cells hang down, hence the reversal.
  const Vec2 alignFromTopLeft{align.x, 1 - align.y};
  Vec2 corner{0};
  for (Cell& cell : cells) {
    const Vec2 size = cell.area.max;
    corner[across] = (thickness - size[across]) * alignFromTopLeft[across];
    cell.area = Hanging(corner, size);
    corner[along] += size[along] + spacing[along];
  }
}

void Layout::PackGrid(std::vector<Cell>& cells, Vec2 room) const {
  const Vec2 pitch = glm::max(cellSize + spacing, 1.f);
  // The last cell needs no spacing after it: 320 of room fits three cells of 100 with gaps of 10,
  // as 330 / 110 = 3.
  const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>((room.x + spacing.x) / pitch.x));
  for (int i = 0; i < std::ssize(cells); ++i) cells[i].area = Hanging(Vec2(i % perRow, i / perRow) * pitch, cellSize);
}

}  // namespace windup
