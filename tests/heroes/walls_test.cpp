#include "core/layers.h"
#include "heroes/buildings/sentry_controller.h"
#include "heroes/classes/engineer_controller.h"
#include "heroes/projectiles/projectile.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/world/world.h"
#include "support/hands.h"
#include "support/match_test.h"

// At the slowest frame rate that play holds, the fastest shots and heroes still stop at a thin wall.
namespace windup::test {
namespace {

constexpr float kSlowFrame = 0.05f;     // seconds: 20 frames a second
constexpr float kWallThickness = 0.1f;  // far less than the fastest shot flies in a frame
constexpr float kWallAhead = 8;         // of the first player
constexpr float kLaneLength = 20;
constexpr Vec3 kChest{0, 2, 0};
constexpr std::array<std::string_view, 2> kMarksOfAStrike = {"impact", "Blast"};

constexpr int kShooter = 0;
constexpr int kTarget = 1;

struct Shot {
  const char* name;
  HeroId hero;
  int weapon;
  float held;  // seconds until it fires
};

constexpr Shot kShots[] = {
    {"ScoutCork", kScout, 0, 0},    {"SoldierRocket", kSoldier, 0, 0}, {"DovadarMarble", kDovadar, 0, 0},
    {"HeavyPeas", kHeavy, 0, 0.8f}, {"SniperDart", kSniper, 0, 0},     {"SniperArrow", kSniper, 1, 0.8f},
    {"SpyRevolver", kSpy, 1, 0},    {"MedicPins", kMedic, 1, 0.2f},    {"EngineerShotgun", kEngineer, 1, 0},
};

void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

struct Walls : MatchTest {
  Walls() : MatchTest({.frame = kSlowFrame}) {}

  // The first player stands at the start of an open lane, with a wall across it and a second player beyond.
  void Face(const std::vector<Playground::Seat>& seats, Layer wallLayer = kGroundLayer) {
    Fight(seats);
    lane = FindOpenLane(kLaneLength);
    wall = lane.start + lane.direction * kWallAhead;
    for (std::size_t player = 0; player < game.PlayerCount(); ++player) {
      const Runtime::Scope scope(game[player].runtime);
      Object& slab = NewObject("Wall", wall);
      slab.SetLayer(wallLayer);
      slab.SetRotation(LookRotation(lane.direction));
      slab.Add<Collider>(BoxShape{{6, 8, kWallThickness}, kUp * 4.f});
    }
    Place(kShooter, lane.start);
    Place(kTarget, lane.start + lane.direction * kLaneLength);
    AimAt(kShooter, lane.start + lane.direction * kLaneLength + kChest);
    game.Run(0.6f);
  }

  // How far beyond the wall's near face a point lies; below zero on the first player's side.
  float Beyond(Vec3 point) const { return glm::dot(point - wall, lane.direction) + kWallThickness / 2; }

  // The farthest that anything fired, or the impact or blast where it struck, has come in any client's world after
  // each whole frame. A fast shot is gone within the frame in which it strikes, but its impact stays.
  float FarthestShot() {
    float farthest = -kLaneLength;
    for (std::size_t player = 0; player < game.PlayerCount(); ++player) {
      const Runtime::Scope scope(game[player].runtime);
      for (Object* root : World::Current().Roots()) {
        if (root->Get<Projectile>() || std::ranges::find(kMarksOfAStrike, root->name) != kMarksOfAStrike.end())
          farthest = std::max(farthest, Beyond(root->Position()));
      }
    }
    return farthest;
  }

  static void Hold(Key key, bool down = true) { Current<Input>().Push(KeyEvent{.key = key, .down = down}); }

  // Keeps the farthest shot while the time runs.
  void Watch(float seconds, float& farthest) {
    for (float time = 0; time < seconds; time += kSlowFrame) {
      game.Step();
      farthest = std::max(farthest, FarthestShot());
    }
  }

  Lane lane;
  Vec3 wall;
};

struct EveryShot : Walls, testing::WithParamInterface<Shot> {};

TEST_P(EveryShot, StopsAtAThinWallForAllAndHurtsNoOneBeyond) {
  const Shot shot = GetParam();
  Face({{shot.hero, kRedTeam}, {kHeavy, kBlueTeam}});
  As(kShooter).characterController->SwitchWeapon(shot.weapon);
  game.Run(0.5f);

  float farthest = -kLaneLength;
  As(kShooter).characterController->UITouchFireDown();
  for (float held = 0; held < shot.held + 1; held += kSlowFrame) {
    game.Step();
    farthest = std::max(farthest, FarthestShot());
  }
  As(kShooter).characterController->UITouchFireUp();
  for (int frame = 0; frame < 40; ++frame) {
    game.Step();
    farthest = std::max(farthest, FarthestShot());
  }

  // It struck the wall, and came no further than its own radius into it.
  EXPECT_GT(farthest, -1);
  EXPECT_LT(farthest, 0.5f);
  for (const int client : {kShooter, kTarget}) {
    As(client);
    EXPECT_EQ(HealthOf(kTarget), Hero(kTarget).healthController->maxHealth) << "on client " << client;
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryShot, testing::ValuesIn(kShots), [](const auto& test) { return test.param.name; });

// The sentry sees past the solid body of a building or a vehicle, so it fires its pellets and, at the top level, its
// rockets into one that stands in the way.
TEST_F(Walls, StopASentrysPelletsAndRockets) {
  Face({{kEngineer, kRedTeam}, {kHeavy, kBlueTeam}}, kPropLayer);
  Hands hands(game[kShooter].runtime, [this] { game.Step(); });
  EngineerController& engineer = *As(kShooter).object->Get<EngineerController>();
  AimAt(kShooter, lane.start + lane.direction * 4.f);
  engineer.Ultimate();
  game.Run(0.4f);
  hands.Tap("BuildMenu/Sentry");
  game.Run(0.4f);
  hands.Tap("BuildMenu/Build");
  ASSERT_TRUE(game.RunUntil([&] { return engineer.sentry && engineer.sentry->realdy; }, 8));
  const Ref<SentryController> sentry = engineer.sentry;

  float farthest = -kLaneLength;
  for (int upgrade = 0; upgrade < 2; ++upgrade) {
    AimAt(kShooter, sentry->object->Position() + kUp);
    engineer.UITouchFireDown();
    ASSERT_TRUE(game.RunUntil([&] { return sentry->building; }, 12));
    engineer.UITouchFireUp();
    Watch(3, farthest);
  }
  ASSERT_EQ(sentry->stage, SentryController::kRocketStage);
  EXPECT_TRUE(sentry->shooting) << "at the enemy that it sees past the wall";
  bool launched = false;
  for (float time = 0; time < 16 && !launched; time += kSlowFrame) {
    Watch(kSlowFrame, farthest);
    launched = !sentry->rocketPref->IsActive();
  }
  EXPECT_TRUE(launched);
  Watch(1, farthest);

  EXPECT_GT(farthest, -1);
  EXPECT_LT(farthest, 0.5f);
  for (const int client : {kShooter, kTarget}) {
    As(client);
    EXPECT_EQ(HealthOf(kTarget), Hero(kTarget).healthController->maxHealth) << "on client " << client;
  }
}

struct EveryHero : Walls, testing::WithParamInterface<int> {};

// It runs into the wall at its own speed and at ten times that, and stays on its side of it, as it and the other
// player see it.
TEST_P(EveryHero, RunsIntoAThinWallAndStaysOnItsSide) {
  Face({{static_cast<HeroId>(GetParam()), kRedTeam}, {kHeavy, kBlueTeam}});
  for (const float boost : {1.f, 10.f}) {
    SCOPED_TRACE(fmt::format("at {} times its speed", boost));
    Character& runner = As(kShooter);
    runner.characterMovement->UpdateSpeed(runner.characterConfig.speed * boost);
    Hold(Key::W);
    float farthest = -kLaneLength;
    for (int frame = 0; frame < 60; ++frame) {
      game.Step();
      for (const int client : {kShooter, kTarget}) {
        As(client);
        farthest = std::max(farthest, Beyond(Hero(kShooter).object->Position()));
      }
    }
    As(kShooter);
    Hold(Key::W, false);
    EXPECT_GT(farthest, -1.5f);
    EXPECT_LT(farthest, 0);
    Place(kShooter, lane.start);
    game.Run(0.6f);
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryHero, testing::Range(0, kHeroCount),
                         [](const auto& test) { return std::string(kHeroNamesById.at(test.param)); });

}  // namespace
}  // namespace windup::test
