#include "platform/ui/paint/atlas.h"

#include <algorithm>
#include <cstring>

namespace windup {
namespace {

constexpr int kGutter = 1;     // clear texels between stamps
constexpr int kShelfStep = 8;  // shelves come in multiples of this height

}  // namespace

// Less than an eighth is free, at the ends of shelves and below them.
bool Atlas::IsCrowded() const {
  const long side = pixels.size;
  long free = side * (side - (shelves.empty() ? 0 : shelves.back().y + shelves.back().height));
  for (const Shelf& shelf : shelves) free += (side - shelf.used) * shelf.height;
  return overflowed || free < side * side / 8;
}

bool Atlas::Grow() {
  if (pixels.size >= kLargestSize) return false;
  Reset(pixels.size * 2);
  return true;
}

void Atlas::Reset(int size) {
  pixels.rgba = {};  // before the new texels are taken, so that the two are never held at once
  pixels = {size, std::vector<std::uint8_t>(sizeof(Texel) * size * size), 0, size};
  entries.clear();
  shelves.clear();
  sources.clear();
  overflowed = false;
}

Atlas::Entry Atlas::Add(const Stamp& stamp) {
  if (stamp.texels.empty()) return {};
  Shelf* shelf = ShelfFor(stamp.size + kGutter);
  if (!shelf) {
    overflowed = true;
    return {};
  }
  const glm::ivec2 place{std::exchange(shelf->used, shelf->used + stamp.size.x + kGutter), shelf->y};
  for (int row = 0; row < stamp.size.y; ++row) {
    std::memcpy(&pixels.rgba[sizeof(Texel) * ((place.y + row) * pixels.size + place.x)],
                &stamp.texels[row * stamp.size.x], sizeof(Texel) * stamp.size.x);
  }
  MarkChanged(place.y, stamp.size.y);
  return {{place, place + stamp.size}, stamp.corner};
}

Atlas::Shelf* Atlas::ShelfFor(glm::ivec2 size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  const auto hasRoom = [&](const Shelf& shelf) { return shelf.height >= height && shelf.used + size.x <= pixels.size; };
  for (Shelf& shelf : shelves) {
    if (hasRoom(shelf) && shelf.height <= height * 3 / 2) return &shelf;
  }
  const int y = shelves.empty() ? kGutter : shelves.back().y + shelves.back().height;
  if (y + height <= pixels.size && kGutter + size.x <= pixels.size)
    return &shelves.emplace_back(Shelf{y, height, kGutter});
  // Out of height: the end of a taller shelf is better than an atlas that must grow.
  Shelf* lowest = nullptr;
  for (Shelf& shelf : shelves) {
    if (hasRoom(shelf) && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
  }
  return lowest;
}

void Atlas::MarkChanged(int firstRow, int rowCount) {
  int end = firstRow + rowCount;
  if (pixels.changedRowCount > 0) {
    end = std::max(end, pixels.firstChangedRow + pixels.changedRowCount);
    firstRow = std::min(firstRow, pixels.firstChangedRow);
  }
  pixels.firstChangedRow = firstRow;
  pixels.changedRowCount = end - firstRow;
}

}  // namespace windup
