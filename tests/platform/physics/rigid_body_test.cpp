/*
 * Runs rigid bodies through falls, bounces, forces, teleports, joint limits and a ragdoll,
 * checking speeds and resting places. Chain builds the jointed bones with their colliders off, and
 * SwitchColliders turns them on when the simulation should take over. Bodies are set up before
 * stepping, and forces act in the steps that follow.
 */
#include "platform/physics/joint.h"
#include "platform/physics/physics_fixture.h"

namespace windup::test {
namespace {

struct RigidBodyTest : PhysicsFixture {
  static RigidBody& Ball(Vec3 position) { return Place("ball", position, SphereShape{0.3f}).Add<RigidBody>(); }

  // Bones of length 1 that hang one from the other, with their colliders off.
  static std::vector<RigidBody*> Chain(Object& root, int length, JointLimits limits) {
    std::vector<RigidBody*> bones;
    for (Object* parent = &root; std::ssize(bones) < length; parent = bones.back()->object) {
      Object& bone = parent->AddChild("bone", kDown);
      bone.Add<Collider>(CapsuleShape{0.3f, 1.4f, kDown / 2.f}).SetEnabled(false);
      // The first bone gets no joint. Each later one is joined to the body before it, which is
      // already in the list by then.
      if (!bones.empty()) bone.Add<Joint>(*bones.back(), limits);
      bones.push_back(&bone.Add<RigidBody>());
    }
    return bones;
  }

  static void SwitchColliders(Object& root, bool on) {
    for (Collider* collider : root.GetAllInChildren<Collider>()) collider->SetEnabled(on);
  }
};

TEST_F(RigidBodyTest, FallsBouncesRestsAndFallsAgainWhenTheFloorGoes) {
  Object& floor = Floor();
  RigidBody& ball = Ball({0, 10.3f, 0});
  ball.bounce = 0.5f;
  const Witness& witness = Watch(*ball.object);
  Run(1.1f);
  EXPECT_THAT(heard, testing::ElementsAre("ball: contact block"));
  EXPECT_THAT(witness.normal, IsNear(kUp, 0.01f));
  Run(0.4f);
  // A bounce of 0.5 returns half the speed and so a quarter of the height: 2.5 of the 10 fallen,
  // plus the radius of 0.3, gives 2.8.
  EXPECT_NEAR(ball.object->Position().y, 2.8f, 0.5f);

  Run(6);
  EXPECT_THAT(ball.object->Position(), IsNear(Vec3(0, 0.3f, 0), 0.05f));
  const std::uint32_t resting = ball.object->PoseVersion();
  Run(1);
  // An unchanged version shows that the resting body's pose is not even rewritten.
  EXPECT_EQ(ball.object->PoseVersion(), resting);

  Destroy(floor);
  Run(1);
  EXPECT_LT(ball.object->Position().y, -5);
}

TEST_F(RigidBodyTest, ObeysForcesTeleportsAndTheKinematicSwitch) {
  RigidBody& ball = Ball(kZero);
  ball.useGravity = false;
  ball.mass = 2;
  ball.AddForce(kRight * 1000.f);
  ball.AddTorque(kUp);
  Run(1);
  // The force acts for one physics step of 0.02 s: 1000 / 2 * 0.02 gives a speed of 10.
  EXPECT_THAT(ball.object->Position(), IsNear(kRight * 10.f, 0.25f));
  EXPECT_GT(EulerAngles(ball.object->Rotation()).y, 5);

  ball.object->SetPosition({0, 50, 0});
  Run(0.5f);
  // The teleport keeps the velocity, so half a second adds 5 along x.
  EXPECT_THAT(ball.object->Position(), IsNear(Vec3(5, 50, 0), 0.25f));

  ball.useGravity = true;
  ball.SetKinematic(true);
  const Vec3 frozen = ball.object->Position();
  Run(1);
  EXPECT_EQ(ball.object->Position(), frozen);
}

TEST_F(RigidBodyTest, MovesEvenlyAtFrameRatesAboveTheStepRate) {
  RigidBody& ball = Ball(kZero);
  ball.useGravity = false;
  ball.velocity = kRight * 12.f;
  Run(0.1f, 1 / 120.f);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = ball.object->Position().x;
    Step(1 / 120.f);
    // Frames here are shorter than a physics step, so the shown position must be blended between
    // steps; otherwise some frames would not move at all. At speed 12 each frame covers 12 / 120 =
    // 0.1.
    ASSERT_NEAR(ball.object->Position().x - before, 0.1f, 0.001f);
  }
}

TEST_F(RigidBodyTest, AContinuousBodyBouncesOffAThinWallUnlessItsLayerPasses) {
  Sheet(10);
  // Layer 5 is left meeting nothing, so its ball keeps its 400. The other moves 8 units a step,
  // would jump the sheet without the continuous check, and returns at half speed.
  Physics::SetLayerMeetsOnly(5, 0);
  for (const Layer layer : {0, 5}) {
    RigidBody& ball = Ball(kZero);
    ball.object->SetLayer(layer);
    ball.continuous = true;
    ball.bounce = 0.5f;
    ball.velocity = kRight * 400.f;
    Run(0.2f);
    EXPECT_NEAR(ball.velocity.x, layer == 0 ? -200 : 400, 10);
  }
}

TEST_F(RigidBodyTest, AJointBendsOnlyWithinItsLimits) {
  for (const float push : {1.f, -1.f}) {
    Object& root = NewObject("root", {push * 20, 0, 0}, Euler(0, 70, 0));
    const auto bones = Chain(root, 2, {.least = {-10, 0, 0}, .most = {60, 0, 0}});
    // The heavy first bone hardly gives way, so the torque bends the joint instead.
    bones[0]->mass = 1000;
    SwitchColliders(root, true);
    for (int step = 0; step < 50; ++step) {
      bones[1]->AddTorque(root.Right() * push * 5.f);
      Step();
    }
    EXPECT_THAT(EulerAngles(bones[1]->object->LocalRotation()), IsNear(Vec3(push > 0 ? 60 : -10, 0, 0), 3));
  }
}

TEST_F(RigidBodyTest, ARagdollLeavesItsBonesAloneUntilItIsOnAndFallsTheSameWayEveryTime) {
  const auto fall = [&] {
    // Each fall has a runtime of its own, so nothing left over from the first can change the
    // second, and the end positions must match exactly.
    Runtime own(clock);
    const Runtime::Scope scope(own);
    Floor();
    Object& root = NewObject("root", {0, 8, 0});
    const auto bones = Chain(root, 5, {});
    for (int step = 0; step < 10; ++step) own.Step(kFrame);
    EXPECT_EQ(bones[0]->object->LocalPosition(), kDown);

    SwitchColliders(root, true);
    bones[0]->AddForce({200, 0, 90});
    for (int step = 0; step < 200; ++step) own.Step(kFrame);
    for (const RigidBody* bone : bones) {
      EXPECT_NEAR(bone->object->Position().y, 0.35f, 0.25f);
      // Joined bones may turn but not drift: each keeps its exact offset from its parent.
      EXPECT_TRUE(bone == bones[0] || bone->object->LocalPosition() == kDown);
    }
    EXPECT_EQ(own.log.ErrorCount(), 0);
    return bones.back()->object->Position();
  };
  const Vec3 first = fall();
  EXPECT_EQ(fall(), first);
}

}  // namespace
}  // namespace windup::test
