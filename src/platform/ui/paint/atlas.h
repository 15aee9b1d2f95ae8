#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/ui/draw_list.h"
#include "platform/ui/paint/stamp.h"

namespace windup {

// Keeps stamps in one texture, packed on shelves. When it is full the painter empties it and paints the frame again.
class Atlas {
 public:
  // What a stamp was made from, and how.
  using Key = std::tuple<std::uintptr_t, int, int, int, int>;
  struct Entry {
    Area texels;  // empty if there was no room
    Vec2 corner{0};
  };

  Atlas() { Reset(kFirstSize); }

  template <class Make>
  const Entry& Get(const Key& key, Make&& make) {
    const auto found = entries.find(key);
    return found != entries.end() ? found->second : entries[key] = Add(make());
  }
  // Holds on to what a key points at, so that its address is not used again.
  void Keep(std::shared_ptr<const void> source) { sources.push_back(std::move(source)); }

  const AtlasPixels& Pixels() const { return pixels; }
  void ForgetChanges() { pixels.changedRowCount = 0; }
  bool HasOverflowed() const { return overflowed; }
  // Too full to take the next few frames' stamps.
  bool IsCrowded() const;
  void Empty() { Reset(pixels.size); }
  // Empties it too. False if it is as large as it may be.
  bool Grow();

 private:
  static constexpr int kFirstSize = 1024;
  static constexpr int kLargestSize = 4096;

  struct Shelf {
    int y, height, used;
  };

  void Reset(int size);
  Entry Add(const Stamp& stamp);
  Shelf* ShelfFor(glm::ivec2 size);
  void MarkChanged(int firstRow, int rowCount);

  AtlasPixels pixels;
  std::map<Key, Entry> entries;
  std::vector<Shelf> shelves;
  std::vector<std::shared_ptr<const void>> sources;
  bool overflowed = false;
};

}  // namespace windup
