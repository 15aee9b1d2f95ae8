#pragma once

#include <vector>

#include "platform/ui/rect.h"
#include "platform/ui/widget.h"

namespace windup {

// Arranges the active children of its object as a row, a column or a grid. In a row or column a child has the size of
// its `Rect`: one of 0 across the line is stretched across it, and those with `grow` share the spare length. In a row
// that is too short, those with `fitWidth` give way.
class Layout : public Widget {
 public:
  enum class Kind { Row, Column, Grid };
  struct Cell {
    const Rect* rect;
    Area area;
  };

  explicit Layout(Kind kind) : kind(kind) {}

  Kind kind;
  Vec2 spacing{0};
  Edges padding;
  Vec2 align = Anchor::kCentre;  // where the children go when there is room to spare
  Vec2 cellSize{100};            // of a grid
  int columns = 0;               // of a grid; 0 for as many as fit

  std::vector<Cell> Arrange(Vec2 size) const;
  Vec2 Measure(Vec2 offered) override;

 private:
  // The cells hang down and to the right from (0, 0). A room of 0 is unknown.
  std::vector<Cell> Pack(Vec2 room) const;
  void PackLine(std::vector<Cell>& cells, Vec2 room) const;
  void PackGrid(std::vector<Cell>& cells, Vec2 room) const;
};

}  // namespace windup
