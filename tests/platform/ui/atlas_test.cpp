/*
 * Fills the atlas with three tall stamps and checks where later ones go, since a stamp that finds
 * no room gets an empty area.
 */
#include "platform/ui/paint/atlas.h"

#include <gtest/gtest.h>

namespace windup::test {
namespace {

Stamp Blank(glm::ivec2 size) { return {size, {0, 0}, std::vector<Texel>(size.x * size.y)}; }

TEST(Atlas, ASmallStampTakesTheEndOfATallShelfRatherThanOverflow) {
  Atlas atlas;
  const int size = atlas.Pixels().size;
  // At three fifths of the width no two fit side by side, so each stamp takes a shelf of its own.
  const glm::ivec2 tall{size * 3 / 5, size / 3 - 8};
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(atlas.Get({i, 0, 0, 0, 0}, [&] { return Blank(tall); }).texels.IsEmpty());

  const Atlas::Entry& small = atlas.Get({9, 0, 0, 0, 0}, [] { return Blank({40, 20}); });
  EXPECT_FALSE(small.texels.IsEmpty());
  EXPECT_FALSE(atlas.HasOverflowed());
  EXPECT_FALSE(atlas.IsCrowded()) << "two fifths of each shelf are free";
  EXPECT_EQ(atlas.Pixels().size, size);

  // Half the width is more than the two fifths left.
  const Atlas::Entry& wide = atlas.Get({10, 0, 0, 0, 0}, [&] { return Blank({size / 2, 20}); });
  EXPECT_TRUE(wide.texels.IsEmpty());
  EXPECT_TRUE(atlas.IsCrowded());
}

}  // namespace
}  // namespace windup::test
