#pragma once

#include <memory>
#include <string>

#include "platform/assets/picture.h"
#include "platform/render/frame_stats.h"
#include "platform/world/runtime.h"

namespace windup::test {

inline constexpr glm::ivec2 kShotSize{1280, 720};

// A frame as the player would see it.
struct Shot {
  // (0, 0) is the top left corner and (1, 1) the bottom right one.
  Vec3 ColorAt(Vec2 point) const;
  // The share of the pixels, 0 to 1, that plainly differ from another shot's of the same size.
  float DifferenceFrom(const Shot& other) const;

  std::shared_ptr<const Picture> picture;
  FrameStats stats;
};

// Draws the runtime as it stands, with no display. Its screen takes that size.
Shot TakeShot(Runtime& runtime, glm::ivec2 size = kShotSize);
// Also writes build/shots/NAME.png.
Shot SaveShot(Runtime& runtime, const std::string& name, glm::ivec2 size = kShotSize);

}  // namespace windup::test
