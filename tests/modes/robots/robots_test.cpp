/*
 * Plays the robots' timeline on two clients: a carrier brings a bomb, robots come back after death
 * and fetch a dropped bomb, and later a tank rolls to the target. SetUp notes when the battle
 * began, so RunTo can go to a moment of the timeline, while StartTank jumps ahead to the tank.
 * OnBoth repeats a check on both clients, whereas Hit and the other helpers act on the current
 * client alone.
 */
#include "bots/ai_defender_controller.h"
#include "bots/ai_robot_controller.h"
#include "bots/field_of_view.h"
#include "heroes/damage.h"
#include "modes/rail/coasterfollower_adv.h"
#include "modes/robots/arena_robots_controller.h"
#include "modes/robots/bomb_robots_controller.h"
#include "modes/robots/tank_controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/realtime/realtime.h"
#include "platform/render/floating_texts.h"
#include "platform/ui/text.h"
#include "support/match_test.h"
#include "support/shots.h"

namespace windup::test {
namespace {

constexpr int kScene = kFirstMatchScene + 2;
constexpr int kCarrier = 10;
constexpr int kFirstRobot = 40;
// More than the health of a robot or of the tank, so a single hit is enough.
constexpr float kLethal = 100'000;

// Two players and no bots of theirs. Robots 40, 42 and 44 and the carrier are the first client's.
class Robots : public MatchTest {
 protected:
  void SetUp() override {
    Fight({kSoldier, kScout}, kScene);
    // Noted after Fight returns, so that time spent on setting up the match is not counted.
    battleStart = game.clock.Seconds();
  }

  static ArenaRobotsController& Rules() { return *ArenaRobotsController::instan; }
  static TankController& Tank() { return *Rules().tank; }
  static HealthController& TankHealth() { return *Tank().healthController; }
  // Gives 0 when nobody holds the bomb, which differs from the carrier's id and the robots' ids.
  static int HolderID() {
    return Rules().bombController->holder ? Rules().bombController->holder->character->playerID : 0;
  }

  // The moment is counted from the start of the battle, not from the last call: RunTo(14) and then
  // RunTo(16) runs 2 seconds more. Calls must therefore go forward in time.
  void RunTo(float seconds) { game.Run(static_cast<float>(battleStart + seconds - game.clock.Seconds())); }
  void OnBoth(const std::function<void()>& action) {
    // Client 0 comes last and so stays the current one, which tests rely on when they use Hero or
    // Hit right afterwards.
    for (const int player : {1, 0}) {
      SCOPED_TRACE(player);
      As(player);
      action();
    }
  }
  // By the current client's player.
  static void Hit(HealthController& victim, float damage) {
    victim.TouchDamage(damage, Arena().playerCharacter->playerID, false);
  }
  void ExpectResult(const char* result) {
    // A text that is not live counts as empty, so ExpectResult("") means that no result is on show
    // yet.
    OnBoth([=] { EXPECT_EQ(Display().txtResult->IsLive() ? Display().txtResult->text : "", result); });
  }
  // Ahead of the timeline, and so many points before the end of its track.
  void StartTank(int pointsLeft) {
    // Done on both clients, since each moves a tank of its own along the track.
    OnBoth([=] {
      Rules().StartTank();
      Rules().TankGo();
      CoasterfollowerAdv& follower = *Tank().coasterfollowerAdv;
      // Counts back from the end, where 1 is the last point, so pointsLeft must be at least 1 and
      // no more than the track has.
      Tank().object->SetPosition(follower.positions.end()[-pointsLeft]);
      // Comes after the move, because the follower takes its new point from where the tank now
      // stands.
      follower.SetNew();
    });
  }

  double battleStart = 0;
};

// Its free hand swings from its firing animation, and strikes for a moment only.
TEST_F(Robots, StrikeAsTheyFire) {
  Character& robot = *MatchProperties::instance->getCharacter(kFirstRobot);
  const Ref<Object> reach = robot.characterController->damageNear->object;
  // Nothing but the animation is started here, so it alone must switch the striking hand on, and
  // off again within a tenth of a second.
  robot.BodyAnimator().SetBool("Shoot", true);
  ASSERT_TRUE(game.RunUntil([&] { return reach->IsActive(); }, 2));
  game.Run(0.1f);
  EXPECT_FALSE(reach->IsActive());
}

TEST_F(Robots, TheTimelineRunsAlikeOnAllClients) {
  // Out of reach, so that the match goes on.
  OnBoth([] { Rules().targetBomb->Translate(kUp * 50.f); });
  RunTo(14);
  OnBoth([] {
    EXPECT_EQ(MatchProperties::instance->GetNumberPlayerInATeam(kBlueTeam), 6);
    EXPECT_EQ(HolderID(), 0);
  });
  RunTo(16);
  OnBoth([] { EXPECT_EQ(HolderID(), kCarrier); });
  // The carrier is slowed to 0.65 of his configured speed. Client 0, which owns him, is current
  // after OnBoth.
  EXPECT_FLOAT_EQ(Rules().bombController->holder->agent->speed, 0.65f * Hero(kCarrier).characterConfig.speed);

  const auto expectRobot = [&](bool alive) {
    OnBoth([=] {
      EXPECT_EQ(Hero(kFirstRobot + 1).death, !alive);
      EXPECT_EQ(Hero(kFirstRobot + 1).characterMovement->TPS->IsShown(), alive);
    });
  };
  // Robot 41 belongs to the second client while the hit is dealt on the first, so the death has to
  // travel.
  Hit(*Hero(kFirstRobot + 1).healthController, kLethal);
  RunTo(18);
  expectRobot(true);
  RunTo(101);
  // The wait is longer late in the battle. After the hit at 16 the robot is back by 18; after this
  // one at 101 it is still dead at 124 and back by 127, so it waits between 23 and 26 seconds.
  Hit(*Hero(kFirstRobot + 1).healthController, kLethal);
  RunTo(124);
  expectRobot(false);
  RunTo(127);
  expectRobot(true);
  OnBoth([] { EXPECT_FALSE(Tank().object->IsShown()); });

  RunTo(129);
  OnBoth([] {
    EXPECT_TRUE(Tank().object->IsShown());
    EXPECT_FALSE(Rules().bomb->IsShown());
    EXPECT_EQ(HolderID(), 0) << "nobody may deploy a bomb that is gone";
  });
  RunTo(131);
  OnBoth([] { EXPECT_TRUE(Rules().startedTank); });
  // A pickup asked for after the bomb has gone must come to nothing.
  Hero(kCarrier).object->GetInParents<AIRobotController>()->PickupBomb();
  EXPECT_EQ(HolderID(), 0);
}

TEST_F(Robots, ADroppedBombIsFetchedByARobotAndNeverByAPlayer) {
  RunTo(25);
  const Vec3 place = Hero(kCarrier).object->Position();
  Place(0, Hero(kCarrier).object->ToWorld({3, 0.5f, 12}));
  AimAt(0, place + kUp * 3.f);
  game.Run(0.1f);
  SaveShot(game[0].runtime, "mode_robots_bomb");

  Hit(*Hero(kCarrier).healthController, kLethal);
  // The player stands for half a second where the carrier fell, and must not become the holder. He
  // is then sent back to his start, and the bomb must still lie near the place.
  Place(0, place);
  game.Run(0.5f);
  EXPECT_EQ(HolderID(), 0);
  Place(0, Arena().tranformTeams[kRedTeam]->Child(0).Position());
  game.Run(1);
  OnBoth([&] { EXPECT_LT(Distance(Rules().bomb->Position(), place), 3); });

  ASSERT_TRUE(game.RunUntilAll([] { return HolderID() != 0; }, 60));
  const int holder = HolderID();
  As(1);
  // The holder noted before the change of client must be the same on the second one.
  EXPECT_EQ(HolderID(), holder);
}

TEST_F(Robots, ABombGivenToARobotThatHasJustDiedIsDroppedAgain) {
  RunTo(2);
  As(1);
  // The kill happens on client 1, which owns robot 41. No time passes before client 0 hands over
  // the bomb, so client 0 does not yet know of the death and the pickup goes through at first.
  Hit(*Hero(kFirstRobot + 1).healthController, kLethal);
  As(0);
  Hero(kFirstRobot + 1).object->GetInParents<AIRobotController>()->PickupBomb();
  ASSERT_EQ(HolderID(), kFirstRobot + 1);
  game.Run(0.5f);
  OnBoth([] { EXPECT_NE(HolderID(), kFirstRobot + 1); });
}

TEST_F(Robots, TheCarrierAtTheTargetLosesTheMatch) {
  ASSERT_TRUE(game.RunUntilAll([] { return Arena().endGame; }, 99));
  EXPECT_LT(Distance(Hero(kCarrier).object->Position(), Rules().targetBomb->Position()), 3);
  // The end runs in slow motion: 2.6 seconds in, the scale is 0.75 and no result is shown. At 6.5
  // seconds the scale is 1 again and both players have lost.
  game.Run(2.6f);
  SaveShot(game[0].runtime, "mode_robots_bomb_deploy");
  OnBoth([] { EXPECT_EQ(Time::Scale(), 0.75f); });
  ExpectResult("");
  game.Run(3.9f);
  SaveShot(game[0].runtime, "mode_robots_explosion");
  OnBoth([] { EXPECT_EQ(Time::Scale(), 1); });
  ExpectResult("Defeated");
}

TEST_F(Robots, ANewMasterSendsTheCarrierOff) {
  RunTo(5);
  // The master leaves at 5 seconds, well before the carrier takes the bomb, so the new master has
  // to do the rest of the timeline.
  Arena().LeaveRoom();
  As(1);
  RunTo(16);
  EXPECT_EQ(HolderID(), kCarrier);
  const Vec3 start = Rules().bomb->Position();
  RunTo(26);
  // Holding the bomb is not enough: within 10 seconds it must have been carried more than 20 along
  // x.
  EXPECT_GT(Rules().bomb->Position().x, start.x + 20);
}

TEST_F(Robots, WithoutACarrierAnotherRobotTakesTheBomb) {
  RunTo(5);
  Object& brain = *Hero(kCarrier).object->Parent();
  // Removed through the network before the pickup is due, so one of the robots numbered from 40
  // must take over.
  Current<Realtime>().Destroy(brain);
  EXPECT_TRUE(game.RunUntilAll([] { return HolderID() >= kFirstRobot; }, 90));
}

TEST_F(Robots, ShotsWearTheTankDownAndItsEndWinsForAll) {
  Hit(TankHealth(), kLethal);
  game.Run(0.5f);
  EXPECT_FALSE(Arena().endGame) << "it has not started";
  StartTank(110);
  const float full = TankHealth().currentHealth;
  // The damage is put down to a robot, and the tank must lose nothing by it.
  TankHealth().TouchDamage(100, kFirstRobot, false);
  EXPECT_EQ(TankHealth().currentHealth, full);

  Hit(TankHealth(), 12.7f);
  game.Run(0.2f);
  // Comes 0.2 seconds after the first hit and adds no number of its own to the recent texts. The
  // 12.7 is cut to 12, not rounded to 13.
  Hit(TankHealth(), full / 3);
  ASSERT_EQ(Arena().textDamageManager->Recent().size(), 1u);
  EXPECT_EQ(Arena().textDamageManager->Recent().back().text, "-12");

  // Read after the earlier hits, so the difference is due to the three shots fired in 1.3 seconds.
  // The half second that follows lets the last one arrive.
  const float before = TankHealth().currentHealth;
  Place(1, Tank().object->ToWorld({5, 0.5f, 22}));
  AimAt(1, Tank().object->Position() + kUp * 4.f);
  HoldFire(1, 1.3f);
  SaveShot(game[1].runtime, "mode_robots_tank");
  game.Run(0.5f);
  OnBoth([=] { EXPECT_NEAR(TankHealth().currentHealth, before - 3 * Hero(1).characterConfig.damage, 0.1f); });

  As(1);
  // Dealt on the second client, which may not declare the tank dead by itself; the victory comes
  // only after the word has gone round.
  Hit(TankHealth(), kLethal);
  EXPECT_FALSE(TankHealth().death) << "the master client decides";
  game.Run(0.7f);
  SaveShot(game[1].runtime, "mode_robots_win");
  ExpectResult("Victory");
}

TEST_F(Robots, ATankDestroyedAfterItsDeployIsStillALoss) {
  StartTank(12);
  // The second client's copy lags, and must deploy by the first one's call.
  As(1);
  Tank().coasterfollowerAdv->canMove = false;
  ASSERT_TRUE(game.RunUntilAll([] { return Tank().deployed; }, 10));
  // Deadly hits on both clients after the deploy must not turn the loss into a win. No result is
  // out after 9.5 seconds, and the defeat shows by 12.5.
  OnBoth([] { Hit(TankHealth(), kLethal); });
  game.Run(9.5f);
  SaveShot(game[0].runtime, "mode_robots_tank_deploy");
  ExpectResult("");
  game.Run(3);
  ExpectResult("Defeated");
}

TEST_F(Robots, OnlyTheMastersWordDeploysATankThatHasNotArrived) {
  StartTank(40);
  As(1);
  // Sent by the client that is not the master, while the tank is still 40 points short of the end.
  // To::Others leaves out the sender, so it is client 0 that has to refuse.
  Tank().netView->Send(RemoteCall<>{"RPC_TankDeploy", To::Others, From::Anyone});
  game.Run(1);
  OnBoth([] { EXPECT_FALSE(Tank().deployed); });
}

// Blind and standing, so that only its choice of destination is seen.
TEST_F(Robots, APlayersBotMakesForTheRunningTankOnlyFromNearIt) {
  StartTank(40);
  As(0);
  const auto tank = [&] { return Tank().object->Position(); };
  const auto botAt = [&](Vec3 place, int slot) -> AIControllerBase& {
    AIControllerBase& bot = Arena().CreateBot("AIController2", Arena().heroes[kScout], NewObject("Place", place),
                                              kRedTeam, slot, 20 + slot);
    bot.StartBattle();
    bot.fieldOfView->viewRadius = 0;
    bot.agent->speed = 0;
    return bot;
  };
  // Gives the patrol point farthest from a place, used once to find a far outpost and once to give
  // its bot a long way to go.
  const auto farthestPatrolPointFrom = [&](Vec3 place) {
    return std::ranges::max(Arena().pathPoint->Children(), {},
                            [&](const Object* point) { return Distance(point->Position(), place); })
        ->Position();
  };

  // 60 points before the end is 20 points behind the tank, which starts at 40.
  AIControllerBase& near = botAt(Tank().coasterfollowerAdv->positions.end()[-60], 0);
  const Vec3 outpost = farthestPatrolPointFrom(tank());
  AIControllerBase& far = botAt(outpost, 1);
  const Vec3 walk = farthestPatrolPointFrom(outpost);
  far.agent->SetDestination(walk);
  // These three checks secure the setup: one bot is within 40 of the tank, the other is beyond 40,
  // and its goal is too far off to count as reached. A bot that had arrived would choose afresh.
  ASSERT_LT(Distance(near.object->Position(), tank()), 40);
  ASSERT_GT(Distance(outpost, tank()), 40);
  ASSERT_GT(Distance(outpost, walk), far.agent->stoppingDistance + 1);

  game.Run(0.5f);
  // Allows 5 because the tank keeps moving after the bot has chosen it.
  EXPECT_LT(Distance(near.agent->Destination(), tank()), 5);
  EXPECT_LT(Distance(far.agent->Destination(), walk), 2) << "it learns of the tank only at the end of its way";
}

}  // namespace
}  // namespace windup::test
