/*
 * Renders small scenes into a Shot and reads back colours, differences between shots, or counts of
 * triangles and resident assets. The fixture paints the whole sky blue, so blue means that nothing
 * was drawn at a point. Squares are unlit, so the colour read is the colour given. Points on a
 * shot run from 0 to 1, with y going down from the top.
 */
#include "platform/physics/collider.h"
#include "platform/render/add_model.h"
#include "platform/render/camera.h"
#include "platform/render/floating_texts.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model_view.h"
#include "platform/render/offscreen.h"
#include "platform/ui/ui.h"
#include "platform/world/device.h"
#include "support/shots.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

constexpr Vec3 kRed{1, 0, 0};
constexpr Vec3 kGreen{0, 1, 0};
constexpr Vec3 kBlue{0, 0, 1};
constexpr Vec2 kMiddle{0.5f};
constexpr Layer kArmsLayer = 5;
constexpr glm::ivec2 kSize{320, 180};
constexpr float kAspect = 320.f / 180;

auto Shows(Vec3 color) { return IsNear(color, 0.03f); }

// A square that faces back along z.
std::shared_ptr<Mesh> Square(float side) {
  auto mesh = std::make_shared<Mesh>();
  for (const Vec2 corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
    mesh->vertices.push_back({.position = Vec3(corner * side / 2.f, 0), .normal = -kForward});
  }
  // Corners run clockwise from the top left as seen from the front, and the two triangles share
  // the diagonal from 0 to 2. The bounds are fitted last because they come from the vertices.
  mesh->indices = {0, 1, 2, 0, 2, 3};
  mesh->FitBounds();
  return mesh;
}

class RendererTest : public WorldTest {
 protected:
  RendererTest() { Current<Environment>().ReplaceSky({Color(kBlue, 1), Color(kBlue, 1)}); }

  MeshRenderer& AddSquare(Vec3 position, float side, Vec3 color, float alpha = 1) {
    const Material material{.color = Color(color, alpha), .blend = alpha < 1, .unlit = true};
    return NewObject("Square", position).Add<MeshRenderer>(Square(side), Materials{material});
  }

  Shot Draw() { return TakeShot(runtime, kSize); }

  Camera& camera = NewObject("Camera").Add<Camera>();
};

TEST_F(RendererTest, ThingsAppearWhereTheCameraSaysAtEveryQuality) {
  camera.object->SetPose({3, 2, -4}, Euler(10, 25, 0));
  const Vec3 place{9, 2, 4};
  AddSquare(place, 1, kRed);
  // The thing lies (6, 0, 8) from the camera, about 37 degrees to the right. The camera turns only
  // 25 and tilts by 10, so the point falls right of the middle and above it.
  const Vec2 point = camera.WorldToScreen(place, kAspect).value();
  EXPECT_GT(point.x, 0.5f);
  EXPECT_LT(point.y, 0.5f);
  EXPECT_LT(AngleBetween(camera.ScreenRay(point, kAspect).direction, place - camera.object->Position()), 0.1f);
  // This place is behind the camera, which has no point on the screen to give for it.
  EXPECT_FALSE(camera.WorldToScreen({3, 2, -9}, kAspect));

  for (int quality = 0; quality <= Device::kHighestQuality; ++quality) {
    Current<Device>().qualityLevel = quality;
    // Both sizes are 16 to 9, so the point worked out for kAspect holds in each.
    const Shot shot = TakeShot(runtime, quality == 0 ? glm::ivec2(1920, 1080) : kSize);
    EXPECT_THAT(shot.ColorAt(point), Shows(kRed)) << quality;
    // The point mirrored through the middle shows bare sky, so a picture drawn upside down or
    // reversed would fail.
    EXPECT_THAT(shot.ColorAt(1.f - point), Shows(kBlue)) << quality;
  }
}

TEST_F(RendererTest, TheHighestLiveCameraDrawsItsOwnLayers) {
  AddSquare({0, 0, 9}, 2, kRed);
  AddSquare({0, 0, 5}, 2, kGreen).object->SetLayer(3);
  Camera& higher = NewObject("Higher").Add<Camera>();
  higher.order = 1;
  higher.layers = MaskOf(kDefaultLayer);
  // Green is nearer and would hide red, so red shows that the higher camera drew and left out
  // layer 3. With that camera off, the other one draws both squares.
  EXPECT_THAT(Draw().ColorAt(kMiddle), Shows(kRed));
  higher.object->SetActive(false);
  EXPECT_THAT(Draw().ColorAt(kMiddle), Shows(kGreen));
}

TEST_F(RendererTest, ArmsStayBeforeAWallAndAreNotZoomed) {
  camera.firstPersonLayer = kArmsLayer;
  // The wall is nearer than the arms and fills the picture at either field of view. Any difference
  // after the zoom would therefore come from the arms.
  AddSquare({0, 0, 1}, 9, kRed);
  AddSquare({0, 0, 3}, 1, kGreen).object->SetLayer(kArmsLayer);
  const Shot wide = Draw();
  EXPECT_THAT(wide.ColorAt(kMiddle), Shows(kGreen));
  EXPECT_THAT(wide.ColorAt({0.1f, 0.1f}), Shows(kRed));
  camera.fieldOfView = 12;
  EXPECT_EQ(Draw().DifferenceFrom(wide), 0);
}

TEST_F(RendererTest, SeeThroughSurfacesBlendFromBackToFront) {
  AddSquare({0, 0, 4}, 2, kRed, 0.5f);
  AddSquare({0, 0, 6}, 2, kGreen, 0.5f);
  // Over the blue sky, green gives (0, 0.5, 0.5), and red over that gives (0.5, 0.25, 0.25). Red
  // is added first, so blending in the order of adding would give (0.25, 0.5, 0.25) instead.
  EXPECT_THAT(Draw().ColorAt(kMiddle), Shows({0.5f, 0.25f, 0.25f}));
}

TEST_F(RendererTest, ASkinFollowsBonesThatHaveLeftItsObject) {
  MeshRenderer& skinned = AddSquare({0, 0, -50}, 2, kRed);
  // Identity matrices leave the vertices as they are relative to the bones, so the square shows
  // wherever the bones go.
  skinned.skin = std::make_shared<Skin>(Skin{{0, 1}, {Mat4(1), Mat4(1)}});
  skinned.bones = {skinned.object->AddChild("a"), skinned.object->AddChild("b")};
  EXPECT_EQ(Draw().stats.triangles, 0);

  Object& wearer = NewObject("Wearer", {0, 0, 5});
  // The skinned object itself stays at -50, behind the camera. Only the bones move, and the square
  // has to be drawn, and not culled, by where they are.
  for (const Ref<Object>& bone : skinned.bones) bone->AttachTo(wearer);
  EXPECT_THAT(Draw().ColorAt(kMiddle), Shows(kRed));
  // The bones go with the wearer, and a skin without its bones has to vanish while its renderer
  // lives on.
  Destroy(wearer);
  Step();
  EXPECT_THAT(Draw().ColorAt(kMiddle), Shows(kBlue));
}

TEST_F(RendererTest, AFarHeroHasFewerTrianglesUnlessTheLensZoomsIn) {
  Object& hero = NewObject("Hero", {0, -2, 6});
  AddModel(hero, "heroes/scout");
  const int near = Draw().stats.triangles;
  hero.SetPosition({0, -2, 60});
  // More than zero rules out a hero that was simply not drawn.
  EXPECT_THAT(Draw().stats.triangles, testing::AllOf(testing::Gt(0), testing::Lt(near)));
  camera.fieldOfView = 12;
  // The narrow lens makes the hero large in the picture again at the same distance, so distance
  // alone can't decide the detail.
  EXPECT_EQ(Draw().stats.triangles, near);
}

TEST_F(RendererTest, AMeshThatIsReplacedEveryFrameLeavesNothingBehind) {
  MeshRenderer& square = AddSquare({0, 0, 5}, 1, kRed);
  const int resident = Draw().stats.residentAssets;
  for (const float side : {20.f, 0.5f, 20.f}) {
    // Letting go of the old mesh first means that the new one may get the same address. Sides of
    // 20 and 0.5 alternate so that a stale mesh would show: only the large one reaches the point
    // at 0.3.
    square.mesh = nullptr;
    square.mesh = Square(side);
    const Shot shot = Draw();
    EXPECT_THAT(shot.ColorAt({0.3f, 0.3f}), Shows(side > 1 ? kRed : kBlue));
    EXPECT_EQ(shot.stats.residentAssets, resident);
  }
}

TEST_F(RendererTest, AModelInAScreenLiesBetweenTheWidgetsRoundIt) {
  camera.object->SetActive(false);
  Camera& studio = NewObject("Studio").Add<Camera>();
  studio.subject = AddSquare({0, 1, 5}, 2, kRed).object;
  // A white square right before the studio camera: it isn't the subject, so it must not appear in
  // the model's picture.
  AddSquare({0, 0, 2}, 9, kOne);

  Object& screen = NewObject("Screen");
  screen.Add<Canvas>();
  screen.AddChild("Below").Add<Image>(Plate::Flat(Color(kGreen, 1), 0));
  screen.AddChild("Model").Add<ModelView>(studio);
  Object& above = screen.AddChild("Above");
  above.Add<Rect>().Stretch({}, Anchor::kBottom, Anchor::kTopRight);
  above.Add<Image>(Plate::Flat(Color(kBlue, 1), 0));

  const Shot shot = Draw();
  EXPECT_THAT(shot.ColorAt({0.45f, 0.35f}), Shows(kRed));
  // The subject sits above the middle, so below it the model's view has to let the green plate
  // through.
  EXPECT_THAT(shot.ColorAt({0.45f, 0.65f}), Shows(kGreen));
  EXPECT_THAT(shot.ColorAt({0.55f, 0.35f}), Shows(kBlue));
}

TEST_F(RendererTest, AFloatingTextShowsOnlyBeforeTheCameraInPlainSightAndForAWhile) {
  constexpr Layer kWalls = 3;
  auto& texts = NewObject("Texts").Add<FloatingTexts>();
  texts.occluders = MaskOf(kWalls);
  // The wall has a collider but no mesh, so it hides a text only through `occluders`. It stands at
  // (3, 0, 4), halfway from the camera to the text at (6, 0, 8).
  Object& wall = NewObject("Wall", {3, 0, 4});
  wall.SetLayer(kWalls);
  wall.Add<Collider>(BoxShape{{2, 2, 0.2f}});
  Run(0.1f);
  const Shot empty = Draw();
  texts.Show("-99", {0, 0, -8});
  texts.Show("-60", {6, 0, 8});
  // One text is behind the camera and one behind the wall, so neither may change a pixel.
  EXPECT_EQ(Draw().DifferenceFrom(empty), 0);
  texts.Show("-25", {0, 0, 8});
  EXPECT_GT(Draw().DifferenceFrom(empty), 0);
  Run(1.5f);
  EXPECT_EQ(Draw().DifferenceFrom(empty), 0);
}

TEST_F(RendererTest, WarmingUpLeavesNoTraceInTheNextFrame) {
  AddSquare({0, 0, 5}, 2, kRed);
  const Shot before = Draw();
  for (int quality = 0; quality <= Device::kHighestQuality; ++quality) Offscreen::Get().WarmUp(quality, kSize);
  EXPECT_EQ(Draw().DifferenceFrom(before), 0);
}

}  // namespace
}  // namespace windup::test
