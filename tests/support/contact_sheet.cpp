/*
 * Gathers frames drawn at one fixed size and lays them out, left to right and then downwards, in a
 * single PNG.
 */
#include "support/contact_sheet.h"

#include <algorithm>

#include "platform/assets/files.h"
#include "support/folders.h"
#include "support/shots.h"

namespace windup::test {
namespace {

constexpr int kGap = 2;
constexpr int kBytesPerPixel = 4;

}  // namespace

void ContactSheet::Add(Runtime& runtime) { frames.push_back(TakeShot(runtime, frameSize).picture); }

void ContactSheet::Save(const std::string& name) const {
  const int count = static_cast<int>(frames.size());
  const glm::ivec2 cell = frameSize + kGap;
  // The rows are rounded up, so 7 frames in 3 columns take (7 + 2) / 3 = 3 rows.
  const glm::ivec2 size = cell * glm::ivec2(columns, (count + columns - 1) / columns);
  // White fills the gaps and the cells that no frame reaches.
  std::vector<uint8_t> pixels(size.x * size.y * kBytesPerPixel, 0xff);
  const int rowBytes = frameSize.x * kBytesPerPixel;
  for (int i = 0; i < count; ++i) {
    const glm::ivec2 corner = cell * glm::ivec2(i % columns, i / columns);
    for (int y = 0; y < frameSize.y; ++y) {
      // A frame's rows lie end to end, but in the sheet they are size.x pixels apart, so each is
      // copied alone.
      std::copy_n(&frames[i]->Pixels()[y * rowBytes], rowBytes,
                  &pixels[((corner.y + y) * size.x + corner.x) * kBytesPerPixel]);
    }
  }
  WriteFile(BuildFolder() / "shots" / (name + ".png"), Picture(size.x, size.y, std::move(pixels)).Encode());
}

}  // namespace windup::test
