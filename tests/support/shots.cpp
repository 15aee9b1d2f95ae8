/*
 * Draws a runtime offscreen and reads the frame back as a picture that tests can sample, compare
 * or save.
 */
#include "support/shots.h"

#include "platform/assets/files.h"
#include "platform/render/offscreen.h"
#include "support/folders.h"

namespace windup::test {
namespace {

Vec3 PixelOf(const Picture& picture, int index) {
  // Each pixel takes 4 bytes, of which the fourth is left out.
  const auto pixel = picture.Pixels().subspan(index * 4);
  return Vec3(pixel[0], pixel[1], pixel[2]) / 255.f;
}

}  // namespace

Vec3 Shot::ColorAt(Vec2 point) const {
  const glm::ivec2 size(picture->Width(), picture->Height());
  // On 1280 x 720 the point (1, 1) would be pixel (1280, 720), just outside; the clamp makes it
  // (1279, 719).
  const glm::ivec2 pixel = glm::clamp(glm::ivec2(point * Vec2(size)), glm::ivec2(0), size - 1);
  return PixelOf(*picture, pixel.y * size.x + pixel.x);
}

float Shot::DifferenceFrom(const Shot& other) const {
  constexpr float kPlain = 0.04f;
  const int count = picture->Width() * picture->Height();
  int differing = 0;
  // A change of 11 / 255 in one channel, about 0.043, counts, and one of 10 / 255 doesn't.
  for (int i = 0; i < count; ++i) differing += Distance(PixelOf(*picture, i), PixelOf(*other.picture, i)) > kPlain;
  return static_cast<float>(differing) / static_cast<float>(count);
}

Shot TakeShot(Runtime& runtime, glm::ivec2 size) {
  const FrameStats stats = Offscreen::Get().Draw(runtime, size);
  // Reads before anything else draws, as Offscreen is shared.
  return {Offscreen::Get().Read(), stats};
}

Shot SaveShot(Runtime& runtime, const std::string& name, glm::ivec2 size) {
  Shot shot = TakeShot(runtime, size);
  WriteFile(BuildFolder() / "shots" / (name + ".png"), shot.picture->Encode());
  return shot;
}

}  // namespace windup::test
