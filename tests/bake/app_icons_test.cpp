/*
 * Bakes the app icons and their manifest from the real assets into a temporary folder, then reads
 * the files back. One test holds the manifest against the sizes of the pictures it names; the
 * other looks at single pixels to see that sky and key fill the right area. The fixture bakes
 * afresh for each test.
 */
#include "bake/ui/app_icons.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/assets/files.h"
#include "platform/assets/picture.h"
#include "platform/world/math.h"
#include "support/folders.h"

namespace windup::bake {
namespace {

using testing::Contains;

struct Pixel {
  glm::ivec3 color;
  int alpha;
};

Pixel At(const Picture& picture, int x, int y) {
  // Four bytes a pixel, row after row: in a picture 192 wide, pixel (3, 2) starts at 4 * (2 * 192
  // + 3) = 1548. The position must lie inside the picture.
  const auto pixel = picture.Pixels().subspan(4 * (y * picture.Width() + x), 4);
  return {{pixel[0], pixel[1], pixel[2]}, pixel[3]};
}

// Ink is fully opaque with all three channels below 80, so half-transparent edges do not count.
bool IsInk(const Pixel& pixel) { return pixel.alpha == 255 && glm::all(glm::lessThan(pixel.color, glm::ivec3(80))); }

// Whether any of the key's outline lies farther than `share` of the side from the middle.
bool HasInkBeyond(const Picture& picture, float share) {
  const float side = picture.Width();
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // Measures from the pixel's centre. With a side of 192 and a share of 0.4 the radius is
      // 76.8, so on row 96 pixel 172 is inside and 173 beyond. A share of 0 asks for any ink at
      // all.
      if (IsInk(At(picture, x, y)) && glm::length(Vec2(x + 0.5f, y + 0.5f) - side / 2) > share * side) return true;
    }
  }
  return false;
}

class AppIconsTest : public testing::Test {
 protected:
  AppIconsTest() { WriteAppIcons(test::SourceFolder() / "assets", folder.Path()); }

  std::shared_ptr<const Picture> Read(std::string_view name) const {
    return Picture::Decode(ReadFile(folder.Path() / name));
  }

  TempFolder folder;
};

TEST_F(AppIconsTest, TheManifestNamesEachIconAtItsOwnSize) {
  const auto manifest = nlohmann::json::parse(ReadFile(folder.Path() / kManifestName));
  EXPECT_EQ(manifest["name"], "Windup");
  EXPECT_EQ(manifest["display"], "fullscreen");
  EXPECT_EQ(manifest["orientation"], "landscape");
  EXPECT_EQ(manifest["start_url"], "/");
  EXPECT_EQ(manifest["theme_color"], "#b5e0f0");  // the palette's sky
  std::vector<std::string> purposes;
  for (const auto& icon : manifest["icons"]) {
    SCOPED_TRACE(icon.dump());
    // Reading through the manifest's own path also proves that the file exists and can be decoded.
    const auto picture = Read(icon["src"].get<std::string>());
    EXPECT_EQ(icon["sizes"], fmt::format("{}x{}", picture->Width(), picture->Height()));
    EXPECT_EQ(picture->Width(), picture->Height());
    purposes.push_back(icon["purpose"]);
  }
  EXPECT_THAT(purposes, Contains("maskable"));
  EXPECT_THAT(purposes, Contains("any"));
  // Searches the whole text, for 192x192 and then 512x512, whichever icon carries it.
  for (const int side : {192, 512}) EXPECT_THAT(manifest.dump(), testing::HasSubstr(fmt::format("{0}x{0}", side)));
}

// A launcher cuts a maskable icon to any shape that holds the middle 80 %; one of purpose "any" is shown whole.
TEST_F(AppIconsTest, TheKeyFitsEachIconsShapeOnASkyThatFillsIt) {
  for (const AppIcon& icon : kAppIcons) {
    SCOPED_TRACE(icon.fileName);
    const auto picture = Read(icon.fileName);
    const bool masked = icon.purpose == "maskable";
    // A maskable icon is cut later, so its sky must reach the corners; the other kind brings its
    // own shape and leaves them transparent.
    EXPECT_EQ(At(*picture, 0, 0).alpha, masked ? 255 : 0) << "the corner";
    EXPECT_EQ(At(*picture, icon.side / 2, 2).alpha, 255) << "the top edge";
    EXPECT_TRUE(HasInkBeyond(*picture, 0)) << "no outlined key";
    // The radius is half the width allowed: 0.4 for the middle 80 %, 0.5 for a circle that touches
    // the edges.
    EXPECT_FALSE(HasInkBeyond(*picture, masked ? 0.4f : 0.5f));
  }
  const auto touch = Read(kTouchIcon.fileName);
  EXPECT_EQ(touch->Width(), kTouchIcon.side);
  // This icon, too, must be opaque right into the corner.
  EXPECT_EQ(At(*touch, 0, 0).alpha, 255);
}

}  // namespace
}  // namespace windup::bake
