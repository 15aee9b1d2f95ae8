/*
 * Compares a toy that Ann moves with the copy that Bob's client shows, frame by frame and at rest.
 * SetUp brings the players together and keeps pointers to both objects, so a test changes the
 * original, runs some frames and looks at the copy. The tests also cover a disabled stream, a
 * resting object and a new master. TrafficTest measures what one line carries with ten busy
 * players.
 */
#include "platform/realtime/realtime_fixture.h"

namespace windup::test {
namespace {

struct StreamsTest : RealtimeTest {
  void SetUp() override {
    Meet();
    toy = ann.MakeToy();
    Run();
    original = ann.ToyAt(toy).object;
    copy = bob.ToyAt(toy).object;
  }

  int toy = 0;
  Object* original = nullptr;
  Object* copy = nullptr;
};

TEST_F(StreamsTest, ACopyMovesEvenlyAndComesToRestOnThePose) {
  constexpr float kStride = 6 * kFrame;
  for (int frame = 0; frame < 180; ++frame) {
    const float before = copy->Position().x;
    // 6 units a second make 0.1 a frame. The yaw runs from -100 to 258 degrees and so passes 180,
    // where the sign of the angle may flip.
    original->SetPose(original->Position() + kRight * kStride, Euler(0, 2.f * frame - 100, 0));
    original->Child(0).SetLocalRotation(Euler(-35, 0, 0));
    Step();
    // After a second to catch up, each frame has to move the copy by 0.07 to 0.13, without stops
    // or leaps.
    if (frame > 60) ASSERT_NEAR(copy->Position().x - before, kStride, kStride * 0.3f) << frame;
  }
  Run();
  EXPECT_THAT(copy->Position(), IsNear(original->Position(), 0.02f));
  EXPECT_THAT(copy->Child(0).Forward(), IsNear(original->Child(0).Forward(), 0.001f));
}

TEST_F(StreamsTest, ACopyJumpsAfterATeleport) {
  original->SetPosition({-300, 20, 0});
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    // Compared exactly: a leap of 300 units must not be smoothed, so no frame may show a place in
    // between.
    ASSERT_THAT(copy->Position().x, testing::AnyOf(0, -300));
  }
  EXPECT_EQ(copy->Position().x, -300);
}

TEST_F(StreamsTest, AStreamThatIsSwitchedOffLeavesTheOthersRunning) {
  // Switched off on the receiving side only. The data for the body still arrives and has to be
  // skipped properly, or the head would read the wrong values.
  copy->Get<TransformStream>()->SetEnabled(false);
  original->SetPosition({1, 0, 0});
  original->Child(0).SetLocalRotation(Euler(20, 0, 0));
  Run();
  EXPECT_EQ(copy->Position(), kZero);
  EXPECT_NEAR(EulerAngles(copy->Child(0).LocalRotation()).x, 20, 0.1f);
}

TEST_F(StreamsTest, WhatStandsStillIsNotSentForEverYetALaterJoinerSeesIt) {
  original->SetPosition({2, 0, 0});
  Run(1);
  const std::uint64_t before = ann.line.Total().sent;
  Run(5);
  // The allowance is 100 a second over the five seconds. The pose had a second to settle before
  // the count began.
  EXPECT_LT(ann.line.Total().sent - before, 5 * 100u) << "only the keep-alive";
  EXPECT_EQ(AddToRoom("Late").ToyAt(toy).object->Position(), Vec3(2, 0, 0));
}

TEST_F(StreamsTest, ANewMasterStreamsTheScene) {
  ann->Disconnect();
  Run();
  // Ann owned the scene toy as the first master. It is Bob's now, and Cat has to accept the stream
  // from him.
  bob.ToyAt().object->SetPosition({0, 0, 4});
  Run();
  EXPECT_EQ(cat.ToyAt().object->Position(), Vec3(0, 0, 4));
}

using TrafficTest = RealtimeTest;

TEST_F(TrafficTest, TenPlayersWhoRunFireAndHitStayWithinTheBudget) {
  while (players.size() < 10) Add(fmt::format("Player {}", players.size()));
  Meet();
  std::vector<int> toys;
  // These are the first toys of their makers, so player i can be named in the hits by its index.
  for (Player& player : players) toys.push_back(player.MakeToy());
  Run();

  constexpr int kSeconds = 5;
  const protocol::Traffic before = ann.line.Total();
  for (int frame = 0; frame < kSeconds * 60; ++frame) {
    for (std::size_t i = 0; i < players.size(); ++i) {
      const float sway = std::sin(static_cast<float>(frame + i) / 20);
      Object& toy = *players[i].ToyAt(toys[i]).object;
      toy.SetPose({60 * sway, 5, -40 + sway}, Euler(0, 90 * sway, 0));
      toy.Child(0).SetLocalRotation(Euler(30 * sway, 0, 0));
      players[i].Send(toys[i], kStride, sway, 1.f);
      // Strides go out each frame, shots and hits ten times a second.
      if (frame % 6 != 0) continue;
      players[i].Send(toys[i], kShoot, 0);
      // Each player hits the next one's toy, and the last hits the first.
      players[i].Send(toys[(i + 1) % toys.size()], kHit, 9.f, static_cast<std::uint8_t>(i));
    }
    Step();
  }
  // Keeps the budget from being met by losing calls. Shots and hits give this toy 20 lines a
  // second, so at least a few strides have to arrive as well.
  EXPECT_GT(ann.ToyAt(toys[5]).heard.size(), 25u * kSeconds);
  EXPECT_LT((ann.line.Total().received - before.received) / kSeconds, 6000u);
  EXPECT_LT((ann.line.Total().sent - before.sent) / kSeconds, 2000u);
}

}  // namespace
}  // namespace windup::test
