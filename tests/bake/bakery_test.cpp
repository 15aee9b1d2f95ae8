/*
 * Runs whole bakes in a temporary folder and checks the report, the bundles on disk and the use of
 * the cache. The source folders toys and balls become two bundles of the same names. Tests edit
 * sources or damage results between calls of Bake, so what a later call reports depends on the
 * files that the earlier ones left behind.
 */
#include "bake/bakery.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets/bundle.h"
#include "platform/assets/files.h"
#include "platform/assets/model.h"
#include "support/folders.h"

namespace windup::bake {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class BakeryTest : public testing::Test {
 protected:
  BakeryTest() {
    Write("palette", "wood 804020");
    Write("toys/size.kit", "let size=2");
    // The block takes its size through an include from the folder above, so a change to size.kit
    // must reach a model whose own text stays the same.
    Write("toys/deep/block.model", "include ../size.kit\nmodel block\n  box wood $size");
    Write("balls/ball.model", "model ball\n  ball wood 1");
  }

  void Write(const std::string& name, std::string_view text) { WriteFile(folder / "assets" / name, text); }
  BakeReport Bake() { return BakeAll({folder / "assets", folder / "out", folder / "cache"}); }
  // Reads the bundle from disk, so it shows what was really written. A box of size 4 reaches from
  // -2 to 2, hence 2.
  float BlockHalfWidth() { return Bundle(folder / "out/toys").Load<Model>("block")->nodes[0].mesh->boundsMax.x; }

  TempFolder folder;
};

TEST_F(BakeryTest, BakesOnlyWhatChanged) {
  EXPECT_THAT(Bake(), FieldsAre(2, 2, IsEmpty()));
  EXPECT_THAT(Bake(), FieldsAre(0, 0, IsEmpty()));

  Write("toys/size.kit", "let size=4");
  EXPECT_THAT(Bake(), FieldsAre(1, 1, IsEmpty()));
  EXPECT_EQ(BlockHalfWidth(), 2);

  // The old text finds its first result in the cache: nothing is baked anew, but the toys bundle
  // is still written again.
  Write("toys/size.kit", "let size=2");
  EXPECT_THAT(Bake(), FieldsAre(0, 1, IsEmpty()));
  EXPECT_EQ(BlockHalfWidth(), 1);
}

TEST_F(BakeryTest, MendsDamageAndRemovesOnlyItsOwnStaleBundles) {
  Bake();
  for (const auto& entry : std::filesystem::directory_iterator(folder / "cache")) WriteFile(entry, "junk");
  WriteFile(folder / "out/toys", "junk");
  WriteFile(folder / "out/notes.txt", "not a bundle");
  std::filesystem::remove_all(folder / "assets/balls");

  // The block is baked again because its cached result is junk, and its bundle is replaced. The
  // balls bundle goes because its source folder is gone.
  EXPECT_THAT(Bake(), FieldsAre(1, 1, IsEmpty()));
  EXPECT_EQ(BlockHalfWidth(), 1);
  EXPECT_FALSE(std::filesystem::exists(folder / "out/balls"));
  EXPECT_TRUE(std::filesystem::exists(folder / "out/notes.txt"));
}

TEST_F(BakeryTest, ReportsEveryFaultAndLeavesTheBundles) {
  Bake();
  Write("balls/ball.model", "model ball\n  ball oak 1");
  Write("toys/twin.model", "model block\n  box wood 9");
  EXPECT_THAT(Bake().errors,
              ElementsAre("balls/ball.model:2: unknown colour oak", "toys/twin.model: toys/block.glb is made twice"));
  // The twin would have given 4.5, so 1 shows that the earlier bundle is still in place.
  EXPECT_EQ(BlockHalfWidth(), 1);
}

}  // namespace
}  // namespace windup::bake
