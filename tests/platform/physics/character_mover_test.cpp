/*
 * Moves a character through seams, ramps, stairs, corners and clutter, and checks its position
 * against figures worked out from the geometry. Frame performs one step with a level move and a
 * fall, Walk repeats it for a length of time, and StartAt places the hero and lets it settle. The
 * fall speed carries over between these calls. The test parameter is the frame rate, so each
 * expectation must hold at 10, 60 and 240 frames a second.
 */
#include "platform/physics/character_mover.h"

#include "platform/physics/physics_fixture.h"

namespace windup::test {
namespace {

// Each case runs at several frame rates, and walks as a hero does: a level move, then gravity.
struct MoverTest : PhysicsFixture, testing::WithParamInterface<int> {
  static constexpr float kSpeed = 10;
  static constexpr float kNear = 0.05f;

  void Frame(Vec3 direction) {
    Step(frame);
    // On the ground the fall speed drops back to 2 instead of growing. A negative speed is a jump
    // and is left alone, since the ground is still underfoot in its first frames.
    if (HasGroundUnderfoot() && fallSpeed > 0) fallSpeed = 2;
    mover.Move(direction * kSpeed * frame);
    fallSpeed += 35 * frame;
    mover.Move(kDown * fallSpeed * frame);
  }

  void Walk(Vec3 direction, float seconds) {
    // Starting half a frame in keeps rounding from adding or losing a frame: 0.3 s at 10 frames a
    // second runs at 0.05, 0.15 and 0.25, three frames.
    for (float time = frame / 2; time < seconds; time += frame) Frame(direction);
  }

  void StartAt(Vec3 position) {
    hero.SetPosition(position);
    Walk(kZero, 0.3f);
  }

  bool HasGroundUnderfoot() const { return Physics::AnyInSphere(hero.Position(), 0.4f, MaskOf(kDefaultLayer)); }

  // Rises along x from `start`, and returns its height.
  static float Ramp(float start, float length, float degrees) {
    const float height = length * std::tan(glm::radians(degrees));
    HullShape wedge;
    for (const float z : {-30.f, 30.f})
      wedge.points.insert(wedge.points.end(), {{start, 0, z}, {start + length, 0, z}, {start + length, height, z}});
    Place("ramp", kZero, wedge, Collider::Kind::Scenery);
    return height;
  }

  // Keeps the hero off the default layer, which the overlap checks ask about.
  void SetUp() override { hero.SetLayer(1); }

  const float frame = 1.f / GetParam();
  Object& hero = NewObject("hero");
  CharacterMover& mover = hero.Add<CharacterMover>(0.9f, 3.4f);
  float fallSpeed = 0;
};

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, MoverTest, testing::Values(10, 60, 240));

TEST_P(MoverTest, CrossesSeamsAlongAWallWithoutABump) {
  for (float x = -3; x < 30; x += 3) {
    Block({x, -1, -9}, {x + 1.5f, 0, 9});
    const float from = x + 1.5f, to = x + 3;
    Place("tile", kZero,
          TriangleShape{{{from, 0, -9}, {to, 0, -9}, {to, 0, 9}, {from, 0, -9}, {to, 0, 9}, {from, 0, 9}}});
    Block({x, 0, 1}, {x + 3, 5, 2});
  }
  StartAt({0, 0.1f, 0});
  // Closes the gap to the wall before measuring. From then on the 0.8 towards the wall is lost and
  // 0.6 along it remains, 0.1 a frame at 60 frames a second.
  Walk({0.6f, 0, 0.8f}, 0.2f);
  const Vec3 start = hero.Position();
  for (int i = 1; i <= 3 * GetParam(); ++i) {
    Frame({0.6f, 0, 0.8f});
    ASSERT_THAT(hero.Position(), IsNear(start + kRight * (0.6f * kSpeed * frame * i), 0.012f));
  }
}

TEST_P(MoverTest, KeepsItsSpeedAndItsFootingUpAndDownARampAndStandsStillOnIt) {
  Floor();
  const float height = Ramp(5, 10, 42);
  Block({15, 0, -30}, {40, height, 30});
  StartAt(kZero);
  for (const float way : {1.f, -1.f}) {
    // Two seconds at speed 10 cover 20 level units, so the hero must not slow on the slope: up
    // from 0 to x = 20 and back again.
    for (int i = 0; i < 2 * GetParam(); ++i) {
      const float before = hero.Position().y;
      Frame(kRight * way);
      ASSERT_GE((hero.Position().y - before) * way, -0.021f) << hero.Position().x;
      ASSERT_TRUE(HasGroundUnderfoot()) << hero.Position().x;
    }
    EXPECT_THAT(hero.Position(), IsNear(way > 0 ? Vec3(20, height, 0) : kZero, 0.2f));
  }
  Walk(kRight, 1);
  const Vec3 onRamp = hero.Position();
  Walk(kZero, 1);
  EXPECT_THAT(hero.Position(), IsNear(onRamp, 0.011f));
}

TEST_P(MoverTest, CannotClimbASteepSlopeAndSlidesDownIt) {
  Floor();
  Ramp(5, 10, 60);
  StartAt(kZero);
  Walk({0.8f, 0, 0.6f}, 2);
  // The hero's radius of 0.9 touches a 60 degree slope 0.9 / tan 60 = 0.52 before its foot at x =
  // 5, while the sideways part of the walk still covers 12.
  EXPECT_THAT(hero.Position(), IsNear(Vec3(4.47f, 0, 12), 0.1f));
  StartAt({9, 9, 0});
  Walk(kZero, 2);
  EXPECT_NEAR(hero.Position().y, 0, kNear);
}

TEST_P(MoverTest, ClimbsStairsButNotALedge) {
  Floor();
  for (int step = 1; step <= 4; ++step) Block({1.5f * step, 0, -30}, {40, 0.8f * step, 30});
  // The steps rise 0.8 each, but this ledge stands 1.1 above the last one. The hero stops its
  // radius short of it, at 15 - 0.9 = 14.1.
  Block({15, 0, -30}, {40, 3.2f + 1.1f, 30});
  for (const Vec3 direction : {kRight, Vec3(0.3f, 0, 0.2f)}) {
    StartAt(kZero);
    Walk(direction, 1.6f / direction.x);
    EXPECT_NEAR(hero.Position().x, 14.1f, kNear);
    EXPECT_NEAR(hero.Position().y, 3.2f, kNear);
  }
}

TEST_P(MoverTest, NeverHangsOnAnEdgeWithNoGroundUnderfoot) {
  Floor();
  Block({-9, 0, -9}, {0, 4, 9});
  for (float x = 0; x < 1; x += 0.1f) {
    StartAt({x, 4.1f, 0});
    Walk(kZero, 2);
    EXPECT_TRUE(HasGroundUnderfoot()) << x;
  }
}

TEST_P(MoverTest, RestsInASharpCornerAndPassesNoWallAtAnySpeed) {
  Floor();
  for (const float yaw : {20.f, -20.f}) {
    const Quat turn = Euler(0, yaw, 0);
    Place("wall", {10, 0, 0}, BoxShape{{60, 40, 0.1f}, kZero, turn});
  }
  StartAt({-3, 0, 1});
  Walk(kRight, 2);
  const Vec3 corner = hero.Position();
  Walk(kRight, 0.5f);
  EXPECT_THAT(hero.Position(), IsNear(corner, 0.011f));
  // One huge move, far longer than the walls are thick, must still end in the corner.
  mover.Move({5000, -5000, 300});
  EXPECT_THAT(hero.Position(), IsNear(corner, kNear));
}

TEST_P(MoverTest, IsPushedAsideByOthersButNeverThroughAWall) {
  Floor();
  Sheet(3);
  StartAt({0, -0.5f, 0});
  EXPECT_THAT(hero.Position(), IsNear(kZero, kNear));

  Object& cart = Place("cart", {-3, 2, 0}, BoxShape{{2, 4, 9}});
  for (int i = 0; i < GetParam(); ++i) {
    cart.Translate(kRight * 4.5f * frame);
    Frame(kZero);
    // The sheet at x = 3 holds the hero at 3 - 0.9 = 2.1. The cart's face goes on to 2.5, so the
    // push must give way to the wall.
    ASSERT_LT(hero.Position().x, 2.11f);
  }
  EXPECT_GT(hero.Position().x, 2);
}

TEST_P(MoverTest, StaysInsideAClutteredRoomWhereverItRunsAndJumps) {
  Floor();
  // Seeding with the frame rate repeats the same room and run each time.
  RandomSource random(GetParam());
  for (const float side : {-15.f, 14.f}) {
    Block({side, 0, -15}, {side + 1, 90, 15});
    Block({-15, 0, side}, {15, 90, side + 1});
  }
  for (int i = 0; i < 25; ++i) {
    const BoxShape box{kOne * random.Float(1, 5), kZero, i % 2 ? LookRotation(random.Direction()) : kNoRotation};
    Place("clutter", {random.Float(-14, 14), random.Float(-1, 4), random.Float(-14, 14)}, box);
  }
  StartAt({0, 12, 0});
  for (int turn = 0; turn < 60; ++turn) {
    if (turn % 4 == 0 && HasGroundUnderfoot()) fallSpeed = -18;
    Walk(Normalized(Flattened(random.Direction())), 0.5f);
    // Spheres of radius 0.89 at these heights reach from 0.01 to 3.39, just inside the hero's 0.9
    // by 3.4 shape, so resting contact does not count as being in a wall.
    for (const float y : {0.9f, 1.7f, 2.5f})
      ASSERT_FALSE(Physics::AnyInSphere(hero.Position() + kUp * y, 0.89f, MaskOf(kDefaultLayer))) << turn;
    ASSERT_GT(hero.Position().y, -kNear);
  }
}

}  // namespace
}  // namespace windup::test
