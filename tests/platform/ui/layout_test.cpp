/*
 * Checks where rectangles end up, which of them a point hits, and how text is fitted into a room.
 * Positions are in canvas units, with y going up from the bottom left, and mostly compared as
 * rounded left, bottom, right and top. Placement is worked out on request, so the tests change a
 * property and read the result without stepping a frame.
 */
#include "platform/ui/canvas_test.h"
#include "platform/ui/utf8.h"

namespace windup::test {
namespace {

using testing::ElementsAre;
using Layouts = CanvasTest;

TEST_F(Layouts, AnchorsFollowTheWindowsShape) {
  Object& corner = canvas.AddChild("Corner");
  corner.Add<Rect>().Place(Anchor::kTopRight, {-20, -10}, {100, 50});
  EXPECT_THAT(SidesOf(corner), ElementsAre(1160, 660, 1260, 710));
  screen.SetPixelSize(2520, 1080);
  // The canvas covers at least 1280 by 720 units in any window. Here a scale of 1.5 makes it 1680
  // by 720, so the right side is at 1660. At 640 by 480 a scale of 0.5 makes it 1280 by 960, so
  // the top is at 950.
  EXPECT_THAT(SidesOf(corner), ElementsAre(1560, 660, 1660, 710));
  screen.SetPixelSize(640, 480);
  EXPECT_THAT(SidesOf(corner), ElementsAre(1160, 900, 1260, 950));
}

TEST_F(Layouts, AnObjectsTransformMovesItsRectangleAndWhatPointersHit) {
  Object& box = *AddButton(canvas, "Box", {100, 100}, {200, 20}).object;
  box.Get<Rect>()->MovePivot(Anchor::kCentre);
  EXPECT_THAT(SidesOf(box), ElementsAre(100, 100, 300, 120));
  box.SetLocalPose({0, 200, 0}, AngleAxis(90, kForward));
  box.SetLocalScale(Vec3(2));
  // The centre moves from (200, 110) to (200, 310). Doubled and turned upright, 200 by 20 becomes
  // 40 wide and 400 high.
  EXPECT_THAT(SidesOf(box), ElementsAre(180, 110, 220, 510));
  EXPECT_EQ(screen.HitAt({200, 500}), &box);
  // This point would be inside if the box were doubled but not turned.
  EXPECT_EQ(screen.HitAt({290, 310}), nullptr);

  Rect& child = *AddBox(box, "Child", {0, 0}, {10, 10}).Get<Rect>();
  child.SetScreenPosition({640, 360});
  EXPECT_LT(glm::distance(child.ScreenPosition(), Vec2(640, 360)), 0.01f);

  box.SetLocalScale(kZero);
  // A scale of zero can't be inverted to find the point within the box, so it has to count as a
  // miss.
  EXPECT_EQ(screen.HitAt({200, 310}), nullptr);
}

TEST_F(Layouts, RowsShareSpareRoomAndGridsWrap) {
  Object& box = AddBox(canvas, "Box", {0, 0}, {400, 100});
  Layout& layout = box.Add<Layout>(Layout::Kind::Row);
  layout.spacing = Vec2(10);
  layout.padding = 10;
  Object& fixed = AddBox(box, "Fixed", {0, 0}, {100, 40});
  AddBox(box, "Hidden", {0, 0}, {100, 40}).SetActive(false);
  Object& growing = AddBox(box, "Growing", {0, 0}, {0, 0});
  growing.Get<Rect>()->grow = 1;
  EXPECT_THAT(SidesOf(fixed), ElementsAre(10, 30, 110, 70));
  // The hidden box takes neither room nor spacing: 400 less 20 of padding, 10 of spacing and 100
  // for the fixed box leaves 270, from 120 to 390.
  EXPECT_THAT(SidesOf(growing), ElementsAre(120, 10, 390, 90));

  layout.kind = Layout::Kind::Grid;
  layout.cellSize = {185, 50};
  box.Get<Rect>()->fitHeight = true;
  Object& third = AddBox(box, "Third", {0, 0}, {0, 0});
  // Two cells of 185 and a gap of 10 fill the inner width of 380, so the third wraps. Two rows of
  // 50, the gap and the padding make 130.
  EXPECT_THAT(SidesOf(box), ElementsAre(0, 0, 400, 130));
  EXPECT_THAT(SidesOf(third), ElementsAre(10, 10, 195, 60));
}

TEST_F(Layouts, TextNeverLeavesItsRoom) {
  const std::string sentence = "The quick brown fox jumps over the lazy dog";
  const struct {
    std::string text;
    Vec2 room;
    bool wraps;
    float leastEm, mostEm;
  } cases[] = {
      {"Play", {200, 40}, false, 24, 24},
      {sentence, {400, 40}, false, 14, 23},
      {sentence, {200, 200}, true, 24, 24},
      {sentence, {200, 50}, true, 13, 23},
      {sentence, {80, 40}, false, 12, 13},
      {std::string(500, 'W'), {200, 50}, true, 12, 13},
      {"<b>\xff\xc0\n日本", {200, 80}, false, 24, 24},
  };
  // The size asked for is 24, and text shrinks only as far as its room demands. The 500 letters
  // can't fit even at 12, so some have to be left out, yet what remains must stay within the room.
  for (const auto& [text, room, wraps, leastEm, mostEm] : cases) {
    SCOPED_TRACE(text);
    const ShapedText shaped = Current<TextShaper>().Shape({text, Typeface::Body, 24, room, wraps});
    EXPECT_FALSE(shaped.glyphs.empty());
    EXPECT_LE(shaped.size.x, room.x + 0.1f);
    EXPECT_LE(shaped.size.y, room.y + 0.1f);
    EXPECT_GE(shaped.em, leastEm);
    EXPECT_LE(shaped.em, mostEm);
  }
}

TEST_F(Layouts, AGlyphThatAFontLacksComesFromAnother) {
  const ShapedText shaped = Current<TextShaper>().Shape({"AЖ", Typeface::Display, 24, Vec2(kUnbounded), false});
  ASSERT_EQ(shaped.glyphs.size(), 2u);
  EXPECT_NE(shaped.glyphs[1].font, shaped.glyphs[0].font);
  // Index 0 is a font's sign for a glyph it doesn't have.
  EXPECT_NE(shaped.glyphs[1].index, 0u);
}

TEST_F(Layouts, NoTextIsShapedUntilItIsDrawn) {
  AddButton(canvas, "Button", {0, 0}).object->Add<Text>("Play");
  hands.Tap("Button");
  // Finding and tapping the button needs its placement but not its glyphs.
  EXPECT_FALSE(runtime.Find<TextShaper>());
  screen.Draw();
  EXPECT_TRUE(runtime.Find<TextShaper>());
}

TEST(Utf8, SoundTextSurvivesAndBadBytesAreReplaced) {
  EXPECT_EQ(DecodeUtf8("aß€😀"), U"aß€😀");
  EXPECT_EQ(EncodeUtf8(U"aß€😀"), "aß€😀");
  // One replacement for each byte, not for each bad sequence: the two bytes of a cut-off character
  // give two. The cases include overlong forms, a surrogate and a value past the last code point.
  for (const std::string_view bad : {"\x80", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
    EXPECT_EQ(DecodeUtf8(bad), std::u32string(bad.size(), U'\ufffd'));
  }
}

}  // namespace
}  // namespace windup::test
