/*
 * Plays sentries from the first moment of building to the vanished wreck, in matches that several
 * clients follow. Build yields the network id of a new building, and Copy looks that id up on a
 * given client, so one check can run for the builder and for an enemy alike. Time passes while the
 * game is run or stepped, so the order of placing, aiming and waiting is part of what a case
 * tests.
 */
#include "bots/ai_controller_base.h"
#include "building_test.h"
#include "core/layers.h"
#include "heroes/buildings/sentry_look_at.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace windup::test {
namespace {

using SentryTest = BuildingTest;

TEST_F(SentryTest, IsImmuneWhileItRisesAndTheWrenchHurriesIt) {
  Begin();
  const int view = Build("Sentry");
  Place(1, Along(24));
  AimAt(1, Along(5) + kUp);
  // The enemy shoots before the engineer starts to strike, while the sentry still rises. The full
  // 150 below therefore shows that the hit took nothing off.
  HoldFire(1, 0.1f);
  HoldFire(0, 1.6f);
  game.Run(1.6f);  // 3.7 of its 4 seconds
  for (const int player : {0, 1}) {
    const auto sentry = Copy<SentryController>(player, view);
    EXPECT_TRUE(sentry->realdy);
    EXPECT_EQ(sentry->health->currentHealth, 150);
  }
}

TEST_F(SentryTest, ShootsEnemiesThatItSeesAndTheOthersSeeWhereItAims) {
  Begin(true);
  const int view = Build("Sentry");
  Place(2, Along(12));
  game.Run(kBuildTime + 1);
  EXPECT_FALSE(Copy<SentryController>(0, view)->shooting) << "at a friend";
  Place(2, Along(24));
  StandAt(20);

  Place(1, Along(-1));
  Hero(1).healthController->hided = true;
  game.Run(2);
  EXPECT_FALSE(Copy<SentryController>(0, view)->shooting) << "at a cloaked enemy";

  // With the cloak off, the wall at 2, between the enemy at -1 and the sentry, is the one thing
  // left that can hold its fire.
  Hero(1).healthController->hided = false;
  Object& wall = NewObject("Wall", Along(2));
  wall.SetLayer(kWallLayer);
  wall.Add<Collider>(BoxShape{{1, 8, 1}});
  game.Run(2);
  EXPECT_FALSE(Copy<SentryController>(0, view)->shooting) << "through a wall";

  Destroy(wall);
  game.Run(4);
  // This is the enemy's copy, so the barrel's direction and the shooting flag must have come over
  // the network.
  const auto copy = Copy<SentryController>(1, view);
  const Object& barrel = *copy->refrences[0]->Get<SentryLookAt>()->aim;
  EXPECT_TRUE(copy->shooting);
  EXPECT_LT(AngleBetween(barrel.Forward(), Along(-1) + kUp * 3.f - barrel.Position()), 5);
  const float lost = 125 - HealthOf(1);
  EXPECT_GT(lost, 0);
  // Pellets take 16 each, so the loss has to be a whole multiple of 16. The bound of 7 pellets is
  // 112, which leaves 13 of 125. A death would show as a loss of 125, and 125 is no multiple of
  // 16.
  EXPECT_EQ(std::fmod(lost, 16), 0);
  EXPECT_LE(lost, 16 * 7) << "each pellet hurts once";
}

TEST_F(SentryTest, GrowsThroughThreeLevelsFiresRocketsAndIsShotDown) {
  Begin();
  const int view = Build("Sentry");
  game.Run(kBuildTime);
  // Each pair is the stage after one more upgrade and its health, which grows by a fifth every
  // time: 150 to 180, then 180 to 216. The stage is also the index of the model in refrences that
  // must be active.
  for (const auto& [stage, health] : {std::pair(1, 180), std::pair(3, 216)}) {
    WrenchToUpgrade(view);
    game.Run(kUpgradeTime);
    for (const int player : {0, 1}) {
      const auto sentry = Copy<SentryController>(player, view);
      EXPECT_EQ(sentry->stage, stage);
      EXPECT_EQ(sentry->health->currentHealth, health);
      EXPECT_TRUE(sentry->refrences[stage]->IsActive());
    }
  }
  // Two more seconds of the wrench at the last level must neither start another upgrade nor change
  // the health.
  HoldFire(0, 2);
  EXPECT_TRUE(Copy(0, view)->IsWorking());
  EXPECT_EQ(Copy(0, view)->health->currentHealth, 216);

  Place(1, Along(16));
  const auto copy = Copy<SentryController>(1, view);
  bool sawLaunch = false;
  // Refills the enemy to 1000 at every call and judges the health he had before it. Until the
  // launch has been seen, 1000 is added, so his first, low health cannot pass for a hit: 125
  // counts as 1125. After that, 800 or less means that 200 or more went within one step, far
  // beyond a few pellets of 16.
  const auto isHitByRocket = [&] {
    sawLaunch |= !copy->rocketPref->IsActive();
    return std::exchange(Hero(1).healthController->currentHealth, 1000) + (sawLaunch ? 0 : 1000) <= 800;
  };
  EXPECT_TRUE(game.RunUntil(isHitByRocket, 32));
  // The hit test runs here for its refill alone, which keeps the enemy alive while the rocket
  // model comes back. The comma drops its result.
  EXPECT_TRUE(game.RunUntil([&] { return isHitByRocket(), copy->rocketPref->IsActive(); }, 3));

  ShootDown(view, 26);
  game.Run(4.5f);
  // The wreck must still exist at this point, as its copy is read. One second later both clients
  // must have lost it.
  EXPECT_FALSE(Copy<SentryController>(0, view)->shooting);
  game.Run(1);
  EXPECT_FALSE(Copy(0, view));
  EXPECT_FALSE(Copy(1, view));
}

TEST_F(SentryTest, BarsEnemiesButNotItsOwnTeam) {
  Begin();
  const int view = Build("Sentry");
  for (const int player : {0, 1}) {
    const Vec3 site = Copy(player, view)->object->Position();
    Place(0, Along(20));
    game.Run(kLag);
    Place(player, site - lane.direction * 2.f);
    AimAt(player, site + lane.direction * 9.f + kUp * 3.f);
    for (int frame = 0; frame < 12; ++frame) {
      Hero(player).characterMovement->Move(kForward);
      game.Step();
    }
    // Both start 2 units from the site and walk at it for 12 frames. The one line demands that the
    // engineer gets within 1.2 units and that the enemy does not.
    EXPECT_EQ(Distance(Hero(player).object->Position(), site) < 1.2f, player == 0);
  }
}

TEST_F(SentryTest, OutlivesItsEngineer) {
  Begin();
  const int view = Build("Sentry");
  game.Run(kBuildTime);
  Current<Realtime>().Disconnect();
  game.Step();
  game[0].running = false;
  const auto sentry = Copy<SentryController>(1, view);
  // The sentry passes to the client that is left, which has to run it from then on.
  ASSERT_TRUE(game.RunUntil([&] { return sentry->IsMine(); }, 30));
  // Removes the engineer's hero if it is still there, so that the sentry must find targets and
  // fall with no builder to refer to.
  if (sentry->character) Destroy(*sentry->character->object);
  Place(1, Along(14));
  EXPECT_TRUE(game.RunUntil([&] { return sentry->shooting; }, 3));
  ShootDown(view, 14);
  game.Run(5.5f);
  EXPECT_FALSE(sentry);
}

TEST_F(SentryTest, SurvivesCallsThatMakeNoSense) {
  constexpr RemoteCall<std::uint8_t> kSetup{"RPC_Setup", To::Others, From::Owner};
  constexpr RemoteCall<> kUpgrade{"RPC_Upgrade", To::Others, From::Owner};
  constexpr RemoteCall<> kFireRocket{"RPC_FireRocket", To::Others, From::Owner};
  Begin();
  for (const char* path : kBuildingTemplatePaths) {
    NetView& view = *Current<Realtime>().Create(path, Along(6)).Get<NetView>();
    // Nobody in the match has the id 77, and 1 is a player who did not make the building. Neither
    // may end up as its character.
    for (const std::uint8_t stranger : {77, 1}) view.Send(kSetup, stranger);
    if (view.object->Get<StagedBuilding>()) view.Send(kUpgrade);
    game.Run(kLag);
    EXPECT_FALSE(Copy(1, view.Id())->character);
    // Copy has looked at client 1, and the next Create has to run as client 0 again.
    As(0);
  }
  Place(1, Along(12));
  game.Run(kBuildTime + 2);

  StandAt(14);
  const int view = Build("Sentry");
  Engineer().sentry->netView->Send(kFireRocket);
  // The calls arrive while the sentry is still being built and outnumber its levels. The stage has
  // to stop at kRocketStage, also after the late call below.
  for (int call = 0; call < 6; ++call) Engineer().sentry->netView->Send(kUpgrade);
  game.Run(kUpgradeTime + kLag);
  Engineer().sentry->netView->Send(kUpgrade);
  game.Run(kLag);
  EXPECT_EQ(Copy<SentryController>(1, view)->stage, SentryController::kRocketStage);
  EXPECT_TRUE(Copy(1, view)->IsWorking());
}

TEST_F(SentryTest, ABotDropsOneThreeUnitsAheadOnlyWhereGroundLiesWithinTenUnitsBelow) {
  Begin();
  constexpr int kBotID = 20;
  const Vec3 feet = Along(12);
  // The bot is lifted by up to 10.5 units below, so a roof over this spot would spoil the heights.
  ASSERT_FALSE(Physics::CastRay(feet + kUp, kUp, 40, kSceneryMask)) << "under the open sky";
  const Object& place = NewObject("Place", feet);
  Character& bot = *Arena().CreateBot("AIController0", Arena().heroes[kEngineer], place, kRedTeam, 0, kBotID).character;
  game.Run(kLag);
  EngineerController& engineer = *bot.object->Get<EngineerController>();
  const auto abilityAtHeight = [&](float height) {
    bot.object->SetPose(feet + kUp * height, LookRotation(lane.direction));
    engineer.Ultimate();
  };

  abilityAtHeight(10.5f);
  EXPECT_FALSE(engineer.sentry) << "with no ground in reach";
  // A try that finds no ground must not use up the ability.
  EXPECT_TRUE(engineer.canUltimate);

  abilityAtHeight(9.5f);
  ASSERT_TRUE(engineer.sentry);
  EXPECT_FALSE(engineer.canUltimate);
  const int view = engineer.sentry->netView->Id();
  game.Run(kLag);
  // The bot stands at 12 and builds 3 units ahead, hence 15.
  const Vec3 site = Along(15);
  for (const int player : {0, 1}) {
    SCOPED_TRACE(player);
    const Ref<Building> sentry = Copy(player, view);
    ASSERT_TRUE(sentry);
    const Vec3 at = sentry->object->Position();
    EXPECT_NEAR(at.x, site.x, 0.01f);
    EXPECT_NEAR(at.z, site.z, 0.01f);
    EXPECT_NEAR(at.y, site.y, 0.2f) << "on the ground below";
    EXPECT_LT(AngleBetween(sentry->object->Forward(), lane.direction), 1);
    EXPECT_EQ(sentry->character->playerID, kBotID);
  }
}

TEST_F(SentryTest, BotsShootItDown) {
  Fight({{kEngineer, kRedTeam}}, kFirstMatchScene, true);
  std::vector<Ref<Building>> sentries;
  for (const Object* point : Arena().pathPoint->Children()) {
    sentries.emplace_back(
        Current<Realtime>().Create(kBuildingTemplatePaths[kSentry], point->Position()).Get<Building>());
    sentries.back()->Setup(0);
  }
  // A wreck vanishes after a while and its Ref turns empty, so an empty Ref counts as fallen too.
  const auto hasFallen = [](const Ref<Building>& sentry) { return !sentry || sentry->death; };
  EXPECT_TRUE(game.RunUntil([&] { return std::ranges::count_if(sentries, hasFallen) >= 2; }, 90));
}

}  // namespace
}  // namespace windup::test
