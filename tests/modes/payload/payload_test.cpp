/*
 * Plays the cart mode and checks who pushes or holds the cart, how a deploy ends the match on both
 * clients, and how the cart goes on after a change of master, on a late map and with bots. Tests
 * put players beside the cart, let the clock run until the move has been noticed, and read the
 * follower's speed or the cart's place. The helpers work on the current client, so As decides
 * whose copy of the cart is read.
 */
#include "bots/ai_controller_base.h"
#include "bots/field_of_view.h"
#include "modes/payload/arena_payload_manager.h"
#include "modes/payload/bomb_cart_controller.h"
#include "modes/rail/coasterfollower_adv.h"
#include "platform/audio/mixer.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "support/match_test.h"
#include "support/shots.h"

namespace windup::test {
namespace {

constexpr int kScene = kFirstMatchScene + 3;
constexpr float kScanTime = 1.5f;  // seconds in which a move has spread and been scanned

class Payload : public MatchTest {
 protected:
  using MatchTest::MatchTest;

  // Looked up anew at each call, so after As the same helper gives the other client's object. A
  // reference kept from before still belongs to the earlier client.
  static ArenaPayloadManager& Rules() { return *ArenaPayloadManager::instan; }
  static CoasterfollowerAdv& Follower() { return *Rules().coasterfollowerAdv; }
  static Object& Cart() { return *Rules().bomb; }
  // Each counted attacker adds one speedBase to the speed, so the quotient is their number; 0
  // means that the cart is held or that nobody pushes.
  static float Pushers() { return Follower().speedFactor / Cart().Get<BombCartController>()->speedBase; }

  // Each in a lane of its own.
  void StandByCart(int player) {
    // Even players stand on the negative side and odd ones on the positive. Players 0 and 1 are
    // 3.2 out, 2 and 3 are 5.6 out, and 4 stands 3.2 out but behind the others, at -2 instead of
    // 4.
    const float side = player / 2 == 1 ? 5.6f : 3.2f;
    Place(player, Cart().ToWorld({player % 2 ? side : -side, 0.5f, player < 4 ? 4.f : -2.f}));
  }
  // On the master client: the last point of the track that is at least so far from the target.
  static void PutCartBeforeTarget(float distance) {
    // The search runs backwards from the end of the track, so its first hit is the last point that
    // is far enough. Such a point must exist, for the result is used without a check.
    const auto isFar = [=](Vec3 point) { return Distance(point, Rules().targetBomb->Position()) >= distance; };
    Cart().SetPosition(*std::find_if(Follower().positions.rbegin(), Follower().positions.rend(), isFar));
    // Without this the follower would go on from its old point instead of from the new position.
    Follower().SetNew();
  }
};

TEST_F(Payload, UpToThreeAttackersPushAndOneSeenDefenderHolds) {
  Fight({{kScout, kBlueTeam}, {kScout, kBlueTeam}, {kScout, kBlueTeam}, {kScout, kBlueTeam}, {kSpy, kRedTeam}}, kScene);
  // Places the listed players again at each call, since the cart has moved on in the meantime. An
  // empty list moves nobody and just reads the present state after a scan.
  const auto pushersWith = [&](std::initializer_list<int> players) {
    for (const int player : players) StandByCart(player);
    game.Run(kScanTime);
    return Pushers();
  };
  EXPECT_EQ(pushersWith({}), 0);
  EXPECT_FLOAT_EQ(pushersWith({0}), 1);
  EXPECT_FLOAT_EQ(pushersWith({0, 1}), 2);
  // Four attackers stand by the cart, yet the count stops at 3.
  EXPECT_FLOAT_EQ(pushersWith({0, 1, 2, 3}), 3);
  EXPECT_EQ(pushersWith({0, 1, 2, 3, 4}), 0);

  const Vec3 held = Cart().Position();
  game.Run(1);
  EXPECT_EQ(Cart().Position(), held);
  // As(4) makes the defender's client the current one, so the next line compares that client's
  // cart with the place noted on client 0.
  EXPECT_LT(Distance(As(4).object->Position(), held), 8);
  EXPECT_LT(Distance(Cart().Position(), held), 0.1f);
  As(4).characterController->Ultimate();
  // Back to the first client, whose follower has the speed that Pushers reads.
  As(0);
  EXPECT_GT(pushersWith({}), 0) << "a cloaked Spy holds nothing";
}

TEST_F(Payload, TheDeployStopsThePlayAndBlueWinsFiveSecondsLaterEverywhere) {
  Fight({{kSoldier, kBlueTeam}, {kHeavy, kRedTeam}}, kScene);
  // Leaves about 3 units to push before the deploy, which is expected just under 10 from the
  // target.
  PutCartBeforeTarget(13);
  game.Run(0.1f);
  Place(0, Cart().ToWorld({-5, 0.5f, -10}));
  AimAt(0, Cart().Position() + kUp * 3.f);
  game.Run(1);
  SaveShot(game[0].runtime, "mode_payload");
  // From here on the soldier pushes; until now he stood 10 behind the cart for the picture.
  StandByCart(0);
  ASSERT_TRUE(game.RunUntil([] { return Rules().deployed; }, 5));
  EXPECT_NEAR(Distance(Cart().Position(), Rules().targetBomb->Position()), 9.95f, 0.05f);

  game.Run(3);
  SaveShot(game[0].runtime, "mode_payload_deploy");
  // Brings the time since the deploy to 4.8 seconds, just short of the fifth. The closing scene
  // must be on and the cart must have rolled on, from about 10 to less than 4 from the target.
  game.Run(1.8f);
  for (const int player : {0, 1}) {
    As(player);
    EXPECT_TRUE(Arena().IsInClosingScene());
    EXPECT_TRUE(Camera::Main()->object->IsInside(*Rules().camDeploy));
    EXPECT_LT(Distance(Cart().Position(), Rules().targetBomb->Position()), 4);
  }
  // 5.35 seconds after the deploy, the result must be out on both clients: player 0 is blue and
  // wins.
  game.Run(0.55f);
  SaveShot(game[0].runtime, "mode_payload_explosion");
  for (const int player : {0, 1}) {
    As(player);
    EXPECT_EQ(Display().txtResult->text, player == 0 ? "Victory" : "Defeated");
    EXPECT_TRUE(Current<Mixer>().IsPlaying(player == 0 ? Arena().victory : Arena().lose));
  }

  // The blast's shake passes, and leaves the camera as it was.
  const Object& lens = *Camera::Main()->object;
  // The loop above ended on player 1, so this is the second client's camera. The shake has to be
  // seen first, or its passing would prove nothing.
  EXPECT_TRUE(game.RunUntil([&] { return glm::length(lens.LocalPosition()) > 0.01f; }, 0.1f));
  game.Run(1);
  EXPECT_LT(glm::length(lens.LocalPosition()), 0.001f);
  EXPECT_LT(glm::length(EulerAngles(lens.LocalRotation())), 0.01f);
}

TEST_F(Payload, ANewMasterMovesTheCartOnFromWhereItStands) {
  Fight({{kHeavy, kRedTeam}, {kScout, kBlueTeam}}, kScene);
  PutCartBeforeTarget(50);
  game.Run(1);
  const Vec3 left = Cart().Position();
  const Vec3 facing = Cart().Forward();
  // Player 0 was the master, so client 1 takes over. The place and heading noted before are client
  // 0's, and the new master's cart must agree with them.
  Arena().LeaveRoom();
  game.Run(1);

  As(1);
  EXPECT_LT(Distance(Cart().Position(), left), 1);
  EXPECT_LT(AngleBetween(Cart().Forward(), facing), 2);
  const float progress = Follower().Progress();
  StandByCart(1);
  game.Run(4);
  EXPECT_GT(Follower().Progress(), progress);
  // Rules out a jump: after 4 seconds of pushing the cart is still near the place where the old
  // master left it.
  EXPECT_LT(Distance(Cart().Position(), left), 8);
}

// As in a browser, which fetches the map from its site once the match is chosen.
struct PayloadOnALateMap : Payload {
  PayloadOnALateMap() : Payload({.bundleArrivals = LateMaps(40)}) {}
};

TEST_F(PayloadOnALateMap, TheCartWaitsAtTheStartOfItsTrackAndIsPushedAlongIt) {
  Fight({{kScout, kBlueTeam}, {kHeavy, kRedTeam}}, kScene);
  for (const int player : {0, 1}) {
    As(player);
    // Stops the test here if the track is empty, because the next line indexes into it.
    ASSERT_FALSE(Follower().positions.empty()) << "player " << player;
    EXPECT_LT(Distance(Cart().Position(), Follower().positions[Follower().startingPositon]), 0.1f);
    EXPECT_GT(Distance(Cart().Position(), Rules().targetBomb->Position()), ArenaPayloadManager::kDeployDistance);
  }

  As(0);
  const Vec3 start = Cart().Position();
  Place(0, Cart().ToWorld({-5, 0.5f, -10}));
  AimAt(0, start + kUp * 3.f);
  game.Run(0.5f);
  SaveShot(game[0].runtime, "mode_payload_late_map");
  StandByCart(0);
  game.Run(kScanTime + 2);
  for (const int player : {0, 1}) {
    As(player);
    // The start was noted on client 0, and the cart must have left it on both clients without
    // setting off the deploy.
    EXPECT_GT(Distance(Cart().Position(), start), 0.5f) << "player " << player;
    EXPECT_FALSE(Rules().deployed) << "player " << player;
    EXPECT_FALSE(Arena().endGame) << "player " << player;
  }
}

// Blind, so that they do not fight each other on the way.
TEST_F(Payload, BotsOfBothSidesMakeForTheCartWhereTheyPushOrHoldIt) {
  Fight({{kScout, kBlueTeam}}, kScene);
  // The player is blue as well, so he is sent to the red side's start, where he does not count as
  // a pusher.
  Place(0, Arena().tranformTeams[kRedTeam]->Child(3).Position());
  const auto addBot = [&](int team, int id) {
    AIControllerBase& bot = Arena().CreateBot("AIController3", Arena().heroes[kScout],
                                              Arena().trasformAITeams[team]->Child(0), team, 0, id);
    bot.StartBattle();
    bot.fieldOfView->viewRadius = 0;
  };

  // The blue bot comes first and alone. A count of 0 shows a holding defender just because it was
  // 1 before.
  addBot(kBlueTeam, 20);
  EXPECT_TRUE(game.RunUntil([] { return Pushers() == 1; }, 60));
  addBot(kRedTeam, 21);
  EXPECT_TRUE(game.RunUntil([] { return Pushers() == 0; }, 60));
}

}  // namespace
}  // namespace windup::test
