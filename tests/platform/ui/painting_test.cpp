/*
 * Paints canvases into shots and reads colours back at points given in canvas units. A black plate
 * covers the whole canvas behind everything, so black means that nothing was painted there and a
 * faded colour is simply darker. Several tests also watch the size of the atlas that holds small
 * pictures: it may grow while many show at once, has to shrink back with its scene, and must not
 * grow for a picture too large for it.
 */
#include "platform/render/camera.h"
#include "platform/ui/canvas_test.h"
#include "platform/world/scenes.h"
#include "support/shots.h"

namespace windup::test {
namespace {

constexpr glm::ivec2 kSmallShot{320, 180};
constexpr Vec3 kBlack{0}, kRed{1, 0, 0}, kGreen{0, 1, 0};

class Painting : public CanvasTest {
 protected:
  Painting() { canvas.Add<Image>(Plate::Flat({kBlack, 1}, 0)); }

  static Sprite Plain(Vec3 color, int side) {
    std::vector<std::uint8_t> rgba(4 * side * side, 255);
    for (std::size_t i = 0; i < rgba.size(); ++i) {
      // Each fourth byte is alpha and keeps its 255, so the picture is opaque.
      if (i % 4 < 3) rgba[i] = color[i % 4] * 255;
    }
    return std::make_shared<const Picture>(side, side, std::move(rgba));
  }

  Vec3 ColorAt(Vec2 point, glm::ivec2 size = kSmallShot) {
    // The canvas counts y upwards and a shot downwards: (80, 200) becomes (0.0625, 0.72).
    return TakeShot(runtime, size).ColorAt({point.x / 1280, 1 - point.y / 720});
  }
};

TEST_F(Painting, FillsClipsAndFades) {
  Object& box = AddBox(canvas, "Box", {0, 0}, {400, 400});
  Image& image = box.Add<Image>(Plain(kRed, 8));
  using Fill = Image::Fill;
  const struct {
    Fill fill;
    float amount;
    // A quarter of 400 is 100, so 80 is filled and 120 is not. Clockwise starts at the top: 0.125
    // is 45 degrees, with the points at about 18 and 72, and 0.625 is 225 degrees, with the points
    // at about 198 and 252.
    Vec2 inside, outside;
  } cases[] = {{Fill::Rightward, 0.25f, {80, 200}, {120, 200}},
               {Fill::Upward, 0.25f, {200, 80}, {200, 120}},
               {Fill::Clockwise, 0.125f, {250, 350}, {350, 250}},
               {Fill::Clockwise, 0.625f, {150, 50}, {50, 150}}};
  for (const auto& [fill, amount, inside, outside] : cases) {
    image.fill = fill;
    image.fillAmount = amount;
    EXPECT_THAT(ColorAt(inside), IsNear(kRed, 0.02f));
    EXPECT_THAT(ColorAt(outside), IsNear(kBlack, 0.02f));
  }

  // Without its sprite the box no longer paints red under the child.
  image.sprite = {};
  box.Get<Rect>()->clipsChildren = true;
  box.Add<ControlGroup>().opacity = 0.5f;
  AddBox(box, "Child", {300, 0}, {400, 400}).Add<Image>(Plain(kGreen, 8));
  EXPECT_THAT(ColorAt({380, 200}), IsNear(kGreen * 0.5f, 0.02f));
  // The child reaches from 300 to 700, but its parent ends at 400 and cuts it off there.
  EXPECT_THAT(ColorAt({420, 200}), IsNear(kBlack, 0.02f));
}

TEST_F(Painting, ASlicedPictureKeepsItsBorder) {
  constexpr int kSide = 60;
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < kSide * kSide; ++i) {
    // Red takes the left 20 columns, all of them within the border of 24.
    const std::uint8_t left = i % kSide < 20 ? 255 : 0;
    rgba.insert(rgba.end(), {left, static_cast<std::uint8_t>(~left), 0, 255});
  }
  Sprite sprite = std::make_shared<const Picture>(kSide, kSide, std::move(rgba));
  sprite.border = 24;
  AddBox(canvas, "Box", {0, 0}, {600, 200}).Add<Image>(sprite);
  EXPECT_THAT(ColorAt({10, 100}), IsNear(kRed, 0.02f));
  // The border keeps its own size, so red ends at 20. Were the whole picture stretched to 600, red
  // would reach 200 and cover this point.
  EXPECT_THAT(ColorAt({40, 100}), IsNear(kGreen, 0.02f));
}

TEST_F(Painting, GoesOnWhenTheAtlasIsFull) {
  Image& image = AddBox(canvas, "Box", {0, 0}, {400, 400}).Add<Image>();
  // One picture after another takes the place of the last, more of them than the atlas has room
  // for at once. Each has to show its own colour and not what was stamped there before.
  for (int i = 0; i < 6; ++i) {
    const Vec3 color = i % 2 ? kRed : kGreen;
    image.sprite = Plain(color, 400);
    EXPECT_THAT(ColorAt({200, 200}, kShotSize), IsNear(color, 0.02f));
  }
  const int sizeForOne = screen.Draw().atlas->size;

  // Now five pictures are needed in the same frame, so none can make way for another and the atlas
  // has to grow.
  for (int i = 0; i < 4; ++i) AddBox(canvas, "More", {500, 0}, {400, 400}).Add<Image>(Plain(kGreen, 400));
  EXPECT_THAT(ColorAt({200, 200}, kShotSize), IsNear(kRed, 0.02f));
  EXPECT_THAT(ColorAt({700, 200}, kShotSize), IsNear(kGreen, 0.02f));
  EXPECT_GT(screen.Draw().atlas->size, sizeForOne);
}

TEST_F(Painting, ALargePictureKeepsOutOfTheAtlasAndTheRightWayUp) {
  constexpr glm::ivec2 kSize{1200, 600};  // wider than the atlas at first
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < kSize.x * kSize.y; ++i) {
    const std::uint8_t top = i < kSize.x * kSize.y / 2 ? 255 : 0;
    rgba.insert(rgba.end(), {top, static_cast<std::uint8_t>(~top), 0, 255});
  }
  const int sizeBefore = screen.Draw().atlas->size;
  Object& box = AddBox(canvas, "Backdrop", {40, 0}, {1200, 700});
  box.Add<Image>(std::make_shared<const Picture>(kSize.x, kSize.y, std::move(rgba)));
  AddBox(box, "Badge", {0, 0}, {100, 100}).Add<Image>(Plain(kRed, 8));
  EXPECT_THAT(ColorAt({640, 550}, kShotSize), IsNear(kRed, 0.02f));
  EXPECT_THAT(ColorAt({640, 150}, kShotSize), IsNear(kGreen, 0.02f));
  // The large picture is green here, so red can only be the badge. A picture painted apart from
  // the atlas must still keep its place in the order.
  EXPECT_THAT(ColorAt({90, 50}, kShotSize), IsNear(kRed, 0.02f)) << "what is drawn after it lies above it";
  EXPECT_EQ(screen.Draw().atlas->size, sizeBefore);
}

TEST_F(Painting, AReplacedSceneTakesItsStampsAndPicturesAlong) {
  const int firstSize = screen.Draw().atlas->size;
  // Weak pointers, so that the test itself doesn't keep the pictures alive.
  std::vector<std::weak_ptr<const Picture>> shown;
  Scenes& scenes = Current<Scenes>();
  scenes.Register({"Shop", 0, [&] {
                     Object& shop = NewObject("Shop");
                     shop.Add<Canvas>();
                     for (int i = 0; i < 5; ++i) {
                       const Sprite sprite = Plain(kGreen, 400);
                       shown.push_back(sprite.GetPicture());
                       AddBox(shop, "Card", {i * 100.f, 0}, {400, 400}).Add<Image>(sprite);
                     }
                   }});
  scenes.Register({"Field", 1, [] { NewObject("Field").Add<Canvas>(); }});
  // Several rounds show that nothing builds up from one visit to the next.
  for (int round = 0; round < 3; ++round) {
    scenes.Load(0);
    Step();
    EXPECT_GT(screen.Draw().atlas->size, firstSize);
    scenes.Load(1);
    Step();
    EXPECT_EQ(screen.Draw().atlas->size, firstSize) << "round " << round;
    EXPECT_TRUE(std::ranges::all_of(shown, &std::weak_ptr<const Picture>::expired)) << "round " << round;
    shown.clear();
  }
}

TEST_F(Painting, ACanvasInTheWorldFacesTheCameraAndTakesNoPointers) {
  // The black plate of the main canvas would otherwise lie over the world.
  canvas.SetActive(false);
  // The camera looks along x, but the sign is never turned by the test. It has to face the camera
  // by itself for its left button to show left of the middle, which is at 640.
  NewObject("Camera", kZero, Euler(0, 90, 0)).Add<Camera>();
  Object& sign = NewObject("Sign", {3, 0, 0});
  sign.Add<Canvas>().worldSize = {200, 100};
  AddButton(sign, "Left", {0, 0}).object->Add<Image>(Plain(kRed, 8));
  AddButton(sign, "Right", {100, 0}).object->Add<Image>(Plain(kGreen, 8));
  EXPECT_THAT(ColorAt({560, 360}), IsNear(kRed, 0.02f));
  EXPECT_THAT(ColorAt({720, 360}), IsNear(kGreen, 0.02f));
  // This point lies on the left button in the sign's own units, yet a pointer there must not find
  // it.
  EXPECT_EQ(screen.HitAt({50, 50}), nullptr);
}

}  // namespace
}  // namespace windup::test
