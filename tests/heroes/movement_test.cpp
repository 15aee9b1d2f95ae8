/*
 * Plays short matches in simulated time and checks how heroes run, jump and taunt and where the
 * third-person camera ends up. Stand seats the players and puts the first on an open lane; key
 * events or direct calls then drive a hero while game.Run or game.Step advances the clock. Every
 * client has its own world, input and mixer, and Hero, Arena and Current read those of the client
 * that is current, so the order in which a test switches clients decides whose view an expectation
 * checks.
 */
#include "core/layers.h"
#include "heroes/cameras/camera_controller.h"
#include "platform/audio/mixer.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "support/match_test.h"

namespace windup::test {
namespace {

struct Walking : MatchTest {
  using MatchTest::MatchTest;

  // The first player on open ground, facing along it.
  void Stand(const std::vector<Playground::Seat>& seats) {
    Fight(seats);
    lane = FindOpenLane(25);
    Place(0, lane.start);
    // The target lies 100 units down the lane and 3 up, so seen from the lane's start the view
    // rises by less than two degrees.
    AimAt(0, lane.start + lane.direction * 100.f + kUp * 3.f);
    game.Run(0.6f);
  }
  // One event is enough to keep a key down, until its release is sent to the same client's input.
  static void Hold(Key key, bool down = true) { Current<Input>().Push(KeyEvent{.key = key, .down = down}); }

  Lane lane;
};

TEST_F(Walking, TwoPlayersOnOneSpotStayThereAndCanWalkApart) {
  Stand({kScout, kScout});
  // Each arrives before the other has heard of it, and so sees the other come up from behind.
  for (const int player : {0, 1}) Place(player, lane.start + lane.direction * (2.f * player));
  game.Run(0.6f);
  // The spot is ahead of both players, who stand at 0 and 2 along the lane, so both are moved
  // forward onto it.
  const Vec3 spot = lane.start + lane.direction * 4.f;
  for (const int player : {0, 1}) Place(player, spot);
  game.Run(1.5f);
  EXPECT_LT(Distance(Hero(0).object->Position(), spot), 2);
  Hold(Key::W);
  game.Run(0.5f);
  EXPECT_GT(Distance(Hero(0).object->Position(), Hero(1).object->Position()), 4);
}

TEST_F(Walking, OthersSeeAHeroRunEvenlyAndAimWhereItLooks) {
  Stand({kScout, kScout});
  const float speed = Hero(0).characterConfig.speed;
  Hold(Key::W);
  game.Run(0.5f);
  As(1);
  // Measured on the second player's client, which shows its own copy of the first hero. Each
  // single frame must match the speed to within a quarter, so a stall followed by a leap fails
  // even when the average is right.
  for (int frame = 0; frame < 40; ++frame) {
    const Vec3 before = Hero(0).object->Position();
    game.Step();
    ASSERT_NEAR(Distance(before, Hero(0).object->Position()) / game.settings.frame, speed, speed / 4);
  }
  EXPECT_NEAR(Hero(0).BodyAnimator().GetFloat("Y"), 1, 0.05f);

  As(0);
  Hold(Key::W, false);
  Hero(0).characterMovement->Look({200, 120});
  game.Run(1);
  // Taken by value on the hero's own client, before the switch to the client whose copy of the
  // hero it is compared with.
  const Vec3 sight = Hero(0).camFPSPos->Forward();
  As(1);
  EXPECT_LT(AngleBetween(Hero(0).characterController->shootPoints[0]->Forward(), sight), 6);
}

TEST_F(Walking, OnlyTheScoutJumpsAgainInTheAirAndOnlyOnce) {
  Stand({kScout, kSoldier});
  // Under the open sky, on a floor of its own.
  lane.start.y += 300;
  for (const auto& [player, peak] : {std::pair{0, 10.f}, std::pair{1, 5.f}}) {
    CharacterMovement& movement = *As(player).characterMovement;
    // The two floors stand 10 units apart and are 5 wide. The box is 1 tall and centred half a
    // unit below its object, so its top is level with the object's position.
    Object& floor = NewObject("Floor", lane.start + kRight * (10.f * player));
    floor.SetLayer(kGroundLayer);
    floor.Add<Collider>(BoxShape{{5, 1, 5}, kDown * 0.5f});
    Place(player, floor.Position());
    game.Run(0.2f);

    float highest = 0;
    for (int frame = 0; frame < 78; ++frame) {
      // Jumps are asked for at frames 0, 26 and 52, the later two just while the hero is off the
      // ground. Two jumps of 5 take the Scout to 10, and a third that worked would raise the peak;
      // the Soldier must stay at 5.
      if (frame % 26 == 0 && (frame == 0 || !movement.isGrounded)) movement.Jump();
      game.Step();
      highest = std::max(highest, movement.object->Position().y - lane.start.y);
    }
    EXPECT_NEAR(highest, peak, 0.5f);
  }
}

constexpr float kJumpHeight = 5;
constexpr float kLanded = 0.05f;  // units above the ground

struct WalkingAtAFrameStep : Walking, testing::WithParamInterface<float> {
  // The frame length goes to the base constructor, so the match is set up with it before the test
  // body runs.
  WalkingAtAFrameStep() : Walking({.frame = GetParam()}) {}
};

// A phone's browser may draw as few as four frames a second, and its hero must go as far and jump as high there.
TEST_P(WalkingAtAFrameStep, GoesAsFarAndJumpsAsHighAsAtSixtyFramesASecond) {
  Stand({kSoldier});
  CharacterMovement& movement = *As(0).characterMovement;
  const Vec3 start = movement.object->Position();
  Hold(Key::W);
  game.Run(1);
  Hold(Key::W, false);
  EXPECT_NEAR(Distance(start, movement.object->Position()), movement.speed, movement.speed / 10);

  // Under the open sky, on a floor of its own.
  Object& floor = NewObject("Floor", lane.start + kUp * 300.f);
  floor.SetLayer(kGroundLayer);
  floor.Add<Collider>(BoxShape{{5, 1, 5}, kDown * 0.5f});
  Place(0, floor.Position());
  game.Run(0.5f);
  const float ground = movement.object->Position().y;
  movement.Jump();
  float highest = 0;
  ASSERT_TRUE(game.RunUntil(
      [&] {
        const float height = movement.object->Position().y - ground;
        highest = std::max(highest, height);
        // The height starts near zero, which would already count as landed, so the hero must first
        // have risen above 0.05 before a low height ends the wait.
        return highest > kLanded && height < kLanded;
      },
      3));
  EXPECT_NEAR(highest, kJumpHeight, 0.3f);
}

// These steps are about 62, 10 and 4 frames a second.
INSTANTIATE_TEST_SUITE_P(, WalkingAtAFrameStep, testing::Values(0.016f, 0.1f, 0.25f));

TEST_F(Walking, TheThirdPersonCameraKeepsOnTheHerosSideOfAWall) {
  Stand({kScout});
  // The wall's local z points at the hero, who stands at z 3, and half the thickness of 1 puts the
  // near face at 0.5. The camera must end between that face and 2, still behind the hero.
  Object& wall = NewObject("Wall", lane.start - lane.direction * 3.f, LookRotation(lane.direction));
  wall.SetLayer(kWallLayer);
  wall.Add<Collider>(BoxShape{{20, 30, 1}});
  Hero(0).characterController->SwitchTPS();
  game.Run(1);
  EXPECT_THAT(wall.ToLocal(Arena().cameraController->cameraC->Position()).z,
              testing::AllOf(testing::Gt(0.5f), testing::Lt(2)));
}

// The lens sits over the right shoulder, so a wall close on that side stands between it and the hero.
TEST_F(Walking, TheThirdPersonCameraKeepsOnTheHerosSideOfAWallAtItsRight) {
  Stand({kScout});
  const Vec3 right = glm::cross(kUp, lane.direction);
  // Here local z points away from the hero, so the hero's side is negative. The near face is 1.6 -
  // 0.5 = 1.1 units from the hero's middle.
  Object& wall = NewObject("Wall", lane.start + right * 1.6f, LookRotation(right));
  wall.SetLayer(kWallLayer);
  wall.Add<Collider>(BoxShape{{30, 30, 1}});
  Hero(0).characterController->SwitchTPS();
  game.Run(1);
  EXPECT_LT(wall.ToLocal(Arena().cameraController->cameraC->Position()).z, -0.5f);
}

TEST_F(Walking, InThirdPersonAHeroIsSeenToRunAndLandByItsOwnPlayer) {
  Stand({kScout});
  CharacterControllerM& controller = *Hero(0).characterController;
  controller.SwitchTPS();
  Hold(Key::W);
  game.Run(0.2f);
  EXPECT_EQ(Hero(0).BodyAnimator().GetFloat("Y"), 1);

  Hold(Key::W, false);
  Hero(0).characterMovement->Jump();
  // The view changes while the jump is under way, and the body's jump flag must still be cleared
  // by the time the hero has landed.
  controller.SwitchFPS();
  game.Run(2);
  EXPECT_FALSE(Hero(0).BodyAnimator().GetBool("Jump"));
}

TEST_F(Walking, TheMatchMusicReturnsWhenAnotherTauntCutsTheMusicalOneShort) {
  Stand({kScout});
  // Half a second is too short for taunt 6 to end by itself, so taunt 1 interrupts it.
  for (const int taunt : {6, 1}) {
    Hero(0).characterController->Dance(taunt);
    game.Run(0.5f);
  }
  EXPECT_TRUE(Current<Mixer>().IsPlaying(Arena().audioSource->clip));
  EXPECT_FALSE(Current<Mixer>().IsPlaying(Hero(0).tauntMusicClip));
}

TEST_F(Walking, ATauntIsSeenByOthersPlaysItsMusicForItsDancerAndEndsByItself) {
  Stand({kScout, kScout});
  const Sound matchMusic = Arena().audioSource->clip;
  Hero(0).characterController->Dance(6);
  bool cheered = false;
  // Sampled after each step, since a short cheer may be over before the second is.
  for (float time = 0; time < 1; time += game.settings.frame) {
    game.Step();
    cheered |= Current<Mixer>().IsPlaying(Hero(0).audioClips[2]);
  }
  EXPECT_TRUE(cheered) << "from its animation";
  EXPECT_FALSE(Hero(0).FPSMode);
  EXPECT_TRUE(Current<Mixer>().IsPlaying(Hero(0).tauntMusicClip));
  EXPECT_FALSE(Current<Mixer>().IsPlaying(matchMusic));
  As(1);
  EXPECT_TRUE(Hero(0).characterController->dancing);
  // The taunt replaces the match music for its dancer alone; on the other client the match music
  // goes on.
  EXPECT_TRUE(Current<Mixer>().IsPlaying(matchMusic));

  game.Run(13);
  EXPECT_FALSE(Hero(0).characterController->dancing);
  EXPECT_TRUE(Hero(0).characterController->weapon->IsShown());
  EXPECT_TRUE(As(0).FPSMode);
  EXPECT_TRUE(Current<Mixer>().IsPlaying(matchMusic));
}

}  // namespace
}  // namespace windup::test
