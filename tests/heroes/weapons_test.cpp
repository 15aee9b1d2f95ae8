/*
 * Fires the heroes' weapons in simulated matches and checks damage, ammunition, sounds, effects
 * and the picture on screen, on the attacker's client and on the others. Arm seats a shooter, an
 * enemy and a teammate; a test then places them, holds fire for some time, lets the match run and
 * compares what the clients show. Helpers such as Controller, LossOf and Hears switch the current
 * client and leave it switched, so a plain Hero or Display call reads the client that the last of
 * them chose. Blasts adds measurements taken from screenshots.
 */
#include "core/layers.h"
#include "heroes/classes/medic_controller.h"
#include "heroes/classes/pyro_controller.h"
#include "heroes/classes/spy_controller.h"
#include "heroes/damage.h"
#include "heroes/projectiles/projectile.h"
#include "platform/audio/mixer.h"
#include "platform/physics/collider.h"
#include "platform/render/beam.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/rect.h"
#include "platform/ui/screen.h"
#include "platform/world/world.h"
#include "support/contact_sheet.h"
#include "support/match_test.h"
#include "support/shots.h"

namespace windup::test {
namespace {

// These are seat numbers, so they must agree with the order of the seats in Arm: the shooter on
// the red team, an enemy Heavy on the blue and a second Heavy on the red.
constexpr int kShooter = 0;
constexpr int kEnemy = 1;
constexpr int kFriend = 2;

// One row drives the whole of the EveryAttack test; flies tells whether the enemy's client must
// see a projectile.
struct Attack {
  const char* name;
  HeroId hero;
  int weapon;
  float distance;
  float held;    // seconds for one hit
  float factor;  // of the base damage
  bool flies;
};

// The Pyro's flame and the Medic's beam are not listed, because they act for as long as they are
// held rather than once a shot; tests of their own cover them. The held times are tuned for
// exactly one hit, so a change to a weapon's pace or draw time may need a new one here.
constexpr Attack kAttacks[] = {
    {"ScoutCork", kScout, 0, 20, 0, 1, true},         {"ScoutFists", kScout, 1, 3, 0, 0.5f, false},
    {"SoldierRocket", kSoldier, 0, 20, 0, 1, true},   {"SoldierFists", kSoldier, 1, 3, 0, 0.5f, false},
    {"DovadarMarble", kDovadar, 0, 12, 0, 1, true},   {"DovadarFists", kDovadar, 1, 3, 0, 0.5f, false},
    {"HeavyPeas", kHeavy, 0, 20, 0.66f, 1, true},     {"HeavyFists", kHeavy, 1, 3, 0.1f, 6, false},
    {"PyroAxe", kPyro, 1, 3, 0.1f, 2, false},         {"SniperRifle", kSniper, 0, 25, 0, 1, true},
    {"SniperBow", kSniper, 1, 25, 0.7f, 1, true},     {"SpyKnife", kSpy, 0, 3, 0, 1, false},
    {"SpyRevolver", kSpy, 1, 20, 0, 0.75f, true},     {"MedicPins", kMedic, 1, 20, 0.16f, 1, true},
    {"EngineerWrench", kEngineer, 0, 3, 0, 1, false}, {"EngineerShotgun", kEngineer, 1, 20, 0, 3, true},
};

// Notes what a client shows of another player's attack.
struct Onlooker : Component {
  // A projectile may come and go between two checks of the test, so the flag stays set once it has
  // been seen. The set keeps distinct state names, and therefore grows just when the attacker
  // takes a pose not seen before on either of the two animation layers.
  void OnLateUpdate() override {
    sawProjectile |= World::Current().Find<Projectile>() != nullptr;
    for (int layer = 0; layer < 2; ++layer) poses.emplace(attacker->BodyAnimator().StateName(layer));
  }
  // Must be set before the first step after the component is added, since the update reads through
  // it.
  Ref<Character> attacker;
  bool sawProjectile = false;
  std::set<std::string> poses;
};

struct Weapons : MatchTest {
  void Arm(HeroId hero, int weapon) {
    Fight({{hero, kRedTeam}, {kHeavy, kBlueTeam}, {kHeavy, kRedTeam}});
    Controller().SwitchWeapon(weapon);
    // Gives the weapon switch time to finish before a test fires.
    game.Run(0.5f);
  }
  // Makes the shooter's client current as well as returning its controller, so calls that follow
  // act on that client.
  CharacterControllerM& Controller() { return *As(kShooter).characterController; }
  // Leaves the client of asSeenBy current. Reading the same victim through several clients shows
  // whether the damage reached them all.
  float LossOf(int victim, int asSeenBy) {
    As(asSeenBy);
    return Hero(victim).healthController->maxHealth - HealthOf(victim);
  }
  // Arms the Medic's beam before a `patient` whom `wounder` has just hurt by 100.
  void WoundBeforeTheBeam(int patient, int wounder, float distance) {
    Arm(kMedic, 0);
    FaceOff(kShooter, patient, distance);
    As(wounder);
    // The hit is dealt on the wounder's client, which stays current afterwards. The pause that
    // follows lets the others learn of it.
    Hero(patient).healthController->TouchDamage(100, wounder, false);
    game.Run(0.3f);
  }
  // Gives null when no root has exactly this name, so it can serve as the condition of a wait for
  // an effect to appear.
  static Object* FindRoot(std::string_view name) {
    const auto& roots = World::Current().Roots();
    const auto found = std::ranges::find_if(roots, [&](const Object* root) { return root->name == name; });
    return found == roots.end() ? nullptr : *found;
  }
  // Asks the mixer of that player's client, and leaves that client current.
  bool Hears(int player, const char* sound) {
    As(player);
    return Current<Mixer>().IsPlaying(Sound(fmt::format("sounds/{}", sound)));
  }
  // A wall across the lane that far along it, where it stands.
  static constexpr float kWallAlongTheLane = 20;
  static Vec3 WallAcross(const Lane& lane) {
    const Vec3 wall = lane.start + lane.direction * kWallAlongTheLane;
    // The wall goes into the current client's world. Its box is 10 tall and centred 5 up, so it
    // stands on the lane, and being 0.2 thick it has its near face 0.1 before the returned point.
    Object& slab = NewObject("Wall", wall, LookRotation(lane.direction));
    slab.SetLayer(kGroundLayer);
    slab.Add<Collider>(BoxShape{{12, 10, 0.2f}, kUp * 5.f});
    return wall;
  }
};

struct EveryAttack : Weapons, testing::WithParamInterface<Attack> {};

TEST_P(EveryAttack, IsSeenHurtsOnceEverywhereAndSparesTeammates) {
  const Attack attack = GetParam();
  Arm(attack.hero, attack.weapon);
  FaceOff(kShooter, kEnemy, attack.distance);
  As(kEnemy);
  Onlooker& onlooker = NewObject("Onlooker").Add<Onlooker>();
  // Set before the clock runs again, and taken from the enemy's client, so that the onlooker
  // watches the enemy's copy of the shooter.
  onlooker.attacker = Hero(kShooter);
  game.Run(0.1f);
  // The poses of a hero at rest are counted first, so that a larger count later can come from the
  // attack alone.
  const std::size_t posesAtRest = onlooker.poses.size();

  HoldFire(kShooter, attack.held);
  game.Run(2);
  // Damage is rounded down to a whole number: a factor of 0.5 on a base of 25 would give 12.
  // Comparing for equality catches a hit that counts twice as well as one that a client missed.
  const float expected = std::floor(attack.factor * As(kShooter).characterConfig.damage);
  for (const int client : {kShooter, kEnemy, kFriend}) {
    EXPECT_EQ(LossOf(kEnemy, client), expected) << "on client " << client;
    // LossOf has just made this client current, so the score is checked on each client in turn.
    EXPECT_EQ(MatchProperties::instance->AllProperties[kShooter].damage, expected);
  }
  EXPECT_EQ(onlooker.sawProjectile, attack.flies);
  EXPECT_GT(onlooker.poses.size(), posesAtRest);

  // Sends the enemy to its own base, out of the line of fire, before the same attack is tried on
  // the teammate.
  Place(kEnemy, Arena().tranformTeams[kBlueTeam]->Child(0).Position());
  FaceOff(kShooter, kFriend, attack.distance);
  HoldFire(kShooter, attack.held);
  game.Run(2);
  for (const int client : {kShooter, kFriend}) EXPECT_EQ(LossOf(kFriend, client), 0);
}

INSTANTIATE_TEST_SUITE_P(, EveryAttack, testing::ValuesIn(kAttacks), [](const auto& test) { return test.param.name; });

TEST_F(Weapons, AGunKeepsItsPaceEmptiesItsClipAndReloadsFromTheReserve) {
  Arm(kScout, 0);
  const CharacterConfig tuning = As(kShooter).characterConfig;
  // A reserve smaller than a clip shows that a reload takes no more than there is.
  Controller().inventorySize = 2;
  // Two and a half intervals hold three shots, at 0, 1 and 2 intervals.
  HoldFire(kShooter, 2.5f * tuning.timeShoot[0]);
  EXPECT_EQ(Controller().bulletInClip, tuning.clipSize - 3);

  // The clip now holds its size less 3. One interval more than those rounds need lets the gun find
  // itself empty and begin to reload while fire is still held.
  HoldFire(kShooter, (tuning.clipSize - 2) * tuning.timeShoot[0]);
  EXPECT_TRUE(Controller().isReloading);
  game.Run(tuning.timeReload[0]);
  EXPECT_EQ(Controller().bulletInClip, 2);
  EXPECT_EQ(Controller().inventorySize, 0);

  // Long enough to fire the last two rounds. With nothing in reserve the gun must then stay empty
  // and not begin a reload.
  HoldFire(kShooter, 5);
  EXPECT_EQ(Controller().bulletInClip, 0);
  EXPECT_FALSE(Controller().isReloading);
}

struct Gun {
  const char* name;
  HeroId hero;
  int weapon;
};

struct EveryGun : Weapons, testing::WithParamInterface<Gun> {};

// A clip emptied by the last shot of a burst, with fire released before the next: the next press reloads it.
TEST_P(EveryGun, ReloadsAnEmptyClipAtTheNextPress) {
  Arm(GetParam().hero, GetParam().weapon);
  Controller().bulletInClip = 0;
  // A brief tap on an empty clip fires nothing and must start the reload instead.
  HoldFire(kShooter, 0.05f);
  EXPECT_TRUE(Controller().isReloading);
  game.Run(As(kShooter).characterConfig.timeReload[0]);
  // Clip sizes differ from gun to gun, so the test asks just for some rounds.
  EXPECT_GT(Controller().bulletInClip, 0);
}

// The Sniper's bow is left out because it fires with an empty clip, as a later test checks.
constexpr Gun kGuns[] = {{"ScoutCork", kScout, 0},   {"SoldierRocket", kSoldier, 0}, {"DovadarMarble", kDovadar, 0},
                         {"SpyRevolver", kSpy, 1},   {"MedicPins", kMedic, 1},       {"EngineerShotgun", kEngineer, 1},
                         {"SniperRifle", kSniper, 0}};

INSTANTIATE_TEST_SUITE_P(, EveryGun, testing::ValuesIn(kGuns), [](const auto& test) { return test.param.name; });

TEST_F(Weapons, ABulletThudsOnAHeroAndKnocksOnTheFloor) {
  Arm(kScout, 0);
  FaceOff(kShooter, kEnemy, 20);
  HoldFire(kShooter, 0);
  // Polled at intervals rather than checked at the end, since the sound is short. The second check
  // reads the same client at the same moment, so the hit must have chosen one sound and not the
  // other.
  EXPECT_TRUE(game.RunUntil([&] { return Hears(kEnemy, "impact_body"); }, 1));
  EXPECT_FALSE(Hears(kEnemy, "impact"));

  // Lets the first shot's sounds die away, so that what is heard next comes from the shot at the
  // floor.
  game.Run(1);
  const Object& scout = *As(kShooter).object;
  AimAt(kShooter, scout.Position() + scout.Forward() * 4.f);
  HoldFire(kShooter, 0);
  EXPECT_TRUE(game.RunUntil([&] { return Hears(kShooter, "impact"); }, 1));
  EXPECT_FALSE(Hears(kShooter, "impact_body"));
}

// Near the eye an impact shrinks, so that a shot at a wall close by leaves the view clear; farther off it is seen.
TEST_F(Weapons, AnImpactOnAWallCloseByLeavesTheViewClear) {
  Arm(kScout, 0);
  const Lane lane = FindOpenLane(kWallAlongTheLane);
  const Vec3 wall = WallAcross(lane);
  // What changes in the picture is the impact alone.
  Display().object->SetActive(false);
  // The hero's own hands and weapon would move with the shot and count as a change in the picture.
  Controller().FPSVisuals[0]->SetActive(false);

  for (const float distance : {1.5f, 3.f, 16.f}) {
    SCOPED_TRACE(fmt::format("{} units from the wall", distance));
    // The extra 0.1 is half the wall's thickness, so the distance counts from its near face: for
    // 1.5 the hero stands 1.6 from the middle.
    Place(kShooter, wall - lane.direction * (distance + 0.1f));
    AimAt(kShooter, wall + kUp * 3.f);
    game.Run(1.5f);  // the last impact is gone
    const Shot before = TakeShot(game[kShooter].runtime);
    HoldFire(kShooter, 0);
    ASSERT_TRUE(game.RunUntil([] { return FindRoot("impact") != nullptr; }, 1));
    game.Run(0.04f);
    const float share = SaveShot(game[kShooter].runtime, fmt::format("impact_at_{}", distance)).DifferenceFrom(before);
    // Between 0.05% and 1% of the picture may change. The lower bound proves that the impact is
    // drawn at all, the upper that it does not fill the view from close by.
    EXPECT_GT(share, 0.0005f);
    EXPECT_LT(share, 0.01f);
  }
}

// A blast in view, from its flash until its smoke has cleared, as the player sees it.
struct BlastInView {
  // The maxima start at 0 and the minimum at 1, so the first frame measured replaces them.
  float mostCovered = 0;         // share of the picture at the blast's height
  float coveredLater = 0;        // the most from a third of a second after the flash on
  float leastCrosshairSeen = 1;  // of the crosshair's pixels before the blast
};

struct Blasts : Weapons {
  // Of the crosshair's box, the share of pixels that the crosshair plainly changes as it stands.
  static float CrosshairSeen(Runtime& runtime) {
    Object& crosshair = Display().object->Require("Crosshair");
    // No step is run between the two pictures, so they differ by the crosshair alone, whatever
    // lies behind it.
    const Shot shown = TakeShot(runtime);
    crosshair.SetActive(false);
    const Shot hidden = TakeShot(runtime);
    crosshair.SetActive(true);
    const Area box = crosshair.Get<Rect>()->Placed().Bounds();
    const Vec2 screen = Current<Screen>().Size();
    int seen = 0, all = 0;
    for (float y = box.min.y; y < box.max.y; ++y) {
      for (float x = box.min.x; x < box.max.x; ++x, ++all) {
        // The box is measured from the bottom of the screen and the picture from the top, so y is
        // flipped before both are scaled to the range 0 to 1. On a screen 720 high, y 180 becomes
        // 540 / 720 = 0.75.
        const Vec2 point = Vec2(x, screen.y - y) / screen;
        // The threshold leaves out faint differences, such as soft edges, which a player could
        // hardly make out.
        seen += Distance(shown.ColorAt(point), hidden.ColorAt(point)) > 0.3f;
      }
    }
    return static_cast<float>(seen) / static_cast<float>(all);
  }

  // Watches the view of the first player while `fire` makes a blast, and keeps its frames as build/shots/NAME.png.
  BlastInView Watch(const std::function<void()>& fire, const std::string& name) {
    constexpr float kLater = 0.35f;  // seconds
    Runtime& runtime = game[kShooter].runtime;
    // The weapon held in view would move as it fires and be taken for part of the blast.
    As(kShooter).characterController->FPSVisuals[0]->SetActive(false);
    game.Run(1.5f);
    Display().object->SetActive(false);
    // The reference picture is taken without the display, as the later ones are, so that changing
    // numbers or icons on it do not count as covered.
    const Shot before = TakeShot(runtime);
    Display().object->SetActive(true);
    // The crosshair does not fill its box, so its share before the blast becomes the measure: 0.15
    // during a blast against 0.2 before it counts as 0.75 seen.
    const float crosshairBefore = CrosshairSeen(runtime);

    fire();
    // The fire callback may return before the shot has landed, so sampling starts when the blast
    // appears.
    EXPECT_TRUE(game.RunUntil([] { return FindRoot("Blast") != nullptr; }, 2));
    BlastInView seen;
    ContactSheet sheet(5, kShotSize / 3);
    for (float since = 0; since < 1; since += 0.05f) {
      sheet.Add(runtime);
      seen.leastCrosshairSeen = std::min(seen.leastCrosshairSeen, CrosshairSeen(runtime) / crosshairBefore);
      // The display is hidden just for this picture and must be back before the next pass, which
      // needs the crosshair.
      Display().object->SetActive(false);
      const float covered = TakeShot(runtime).DifferenceFrom(before);
      Display().object->SetActive(true);
      seen.mostCovered = std::max(seen.mostCovered, covered);
      // Samples from 0.35 seconds on go into this maximum too, so a blast may be large at first
      // and still pass if it clears soon.
      if (since >= kLater) seen.coveredLater = std::max(seen.coveredLater, covered);
      game.Run(0.05f);
    }
    sheet.Save(name);
    return seen;
  }
};

// A rocket at a wall in front of the Soldier: too far off to throw it, and as near as the blast looks the same.
TEST_F(Blasts, OneAtAWallInFrontLeavesTheCrosshairReadable) {
  Arm(kSoldier, 0);
  const Lane lane = FindOpenLane(kWallAlongTheLane);
  const Vec3 wall = WallAcross(lane);
  // Six units off is outside the push of the blast, so the view holds still and the pictures can
  // be compared.
  Place(kShooter, wall - lane.direction * 6.f);
  AimAt(kShooter, wall + kUp * 3.f);

  const BlastInView seen = Watch([&] { HoldFire(kShooter, 0); }, "blast_at_a_wall");
  EXPECT_GT(seen.mostCovered, 0.01f);
  EXPECT_LT(seen.mostCovered, 0.15f);
  EXPECT_GT(seen.leastCrosshairSeen, 0.7f);
}

// An enemy's rocket on the player may cover much of the view, but not all of it, nor for long.
TEST_F(Blasts, OneOnThePlayerSoonClearsTheView) {
  // Arm is not used here, as the first player is now the target and the enemy is the Soldier.
  Fight({{kHeavy, kRedTeam}, {kSoldier, kBlueTeam}});
  FaceOff(kShooter, kEnemy, 14);

  const BlastInView seen = Watch([&] { HoldFire(kEnemy, 0); }, "blast_at_the_feet");
  EXPECT_GT(seen.mostCovered, 0.02f);
  EXPECT_LT(seen.mostCovered, 0.6f);
  EXPECT_LT(seen.coveredLater, 0.25f);
  EXPECT_GT(seen.leastCrosshairSeen, 0.7f);
}

TEST_F(Weapons, AMarbleClacksWhenItBounces) {
  Arm(kDovadar, 0);
  const Object& dovadar = *As(kShooter).object;
  // Aims at the floor 6 units ahead, so that the marble bounces within the second allowed.
  AimAt(kShooter, dovadar.Position() + dovadar.Forward() * 6.f);
  HoldFire(kShooter, 0);
  EXPECT_TRUE(game.RunUntil([&] { return Hears(kShooter, "grenade_bounce"); }, 1));
}

TEST_F(Weapons, ARocketAtTheFeetThrowsTheSoldierAndHurtsItOnItsOwnClientAlone) {
  Arm(kSoldier, 0);
  FaceOff(kShooter, kEnemy, 20);
  Character& soldier = As(kShooter);
  const Vec3 ground = soldier.object->Position();
  // The aim is at the ground one unit ahead, near enough for the blast to reach the Soldier
  // itself.
  AimAt(kShooter, ground + soldier.object->Forward());
  HoldFire(kShooter, 0);
  ASSERT_TRUE(game.RunUntil([&] { return soldier.object->Position().y > ground.y + 0.1f; }, 1));
  const float height = soldier.object->Position().y;
  // One further step gives the climb over a single frame. Divided by the frame's length it is the
  // speed of the throw, read before gravity has taken much of it.
  game.Step();

  EXPECT_NEAR((soldier.object->Position().y - height) / game.settings.frame, 29, 1.5f);
  game.Run(0.5f);
  EXPECT_THAT(LossOf(kShooter, kShooter), testing::AllOf(testing::Ge(15), testing::Le(29)));
  // The harm that the Soldier does to itself is not passed on, so the enemy's client still shows
  // full health.
  EXPECT_EQ(LossOf(kShooter, kEnemy), 0);
}

TEST_F(Weapons, TheFlameBurnsEveryStepAndGoesOutAtASwitchOrADeath) {
  Arm(kPyro, 0);
  FaceOff(kShooter, kEnemy, 9);
  const auto flameIsSeen = [&] {
    // Leaves the enemy's client current, so the check of the burning effects below also reads what
    // the enemy sees.
    As(kEnemy);
    return Hero(kShooter).characterController.As<PyroController>()->bulletTPS->object->IsShown();
  };
  Controller().UITouchFireDown();
  game.Run(1);
  EXPECT_TRUE(flameIsSeen());
  EXPECT_TRUE(std::ranges::any_of(Hero(kEnemy).healthController->fires, [](auto fire) { return fire->IsActive(); }));

  Controller().SwitchWeapon(1);
  game.Run(0.5f);
  const float perStep = As(kShooter).characterConfig.damage / 15;
  // One second of flame is about 50 physics steps, each dealing a fifteenth of the base damage;
  // two steps either way are allowed for the start and the end.
  EXPECT_NEAR(LossOf(kEnemy, kEnemy), 50 * perStep, 2 * perStep);
  EXPECT_FALSE(flameIsSeen());

  // The flame is lit again so that death, and not a switch of weapon, has to put it out this time.
  Controller().SwitchWeapon(0);
  Controller().UITouchFireDown();
  game.Run(0.3f);
  As(kShooter).healthController->Death(kEnemy);
  game.Run(0.3f);
  EXPECT_FALSE(flameIsSeen());
  EXPECT_FALSE(Hears(kShooter, "flame_loop"));
}

TEST_F(Weapons, TheFlameHurtsAnEnemyOnceAStepForAllAndSparesTeammates) {
  Arm(kPyro, 0);
  // Each step's damage is rounded down by itself, so the total must be a whole multiple of it.
  // With a base of 40 a step deals 2, and a second about 100.
  const float perStep = std::floor(As(kShooter).characterConfig.damage / 15);
  FaceOff(kShooter, kEnemy, 6);
  HoldFire(kShooter, 1);
  game.Run(1);
  const float loss = LossOf(kEnemy, kShooter);
  EXPECT_NEAR(loss, 50 * perStep, 3 * perStep);
  EXPECT_EQ(std::fmod(loss, perStep), 0);
  EXPECT_EQ(MatchProperties::instance->AllProperties[kShooter].damage, loss);
  // The shooter's count is the reference: the others must arrive at the same loss exactly, however
  // the steps were grouped on the way.
  for (const int client : {kEnemy, kFriend}) EXPECT_EQ(LossOf(kEnemy, client), loss) << "on client " << client;

  Place(kEnemy, Arena().tranformTeams[kBlueTeam]->Child(0).Position());
  FaceOff(kShooter, kFriend, 6);
  HoldFire(kShooter, 1);
  game.Run(1);
  for (const int client : {kShooter, kEnemy, kFriend}) EXPECT_EQ(LossOf(kFriend, client), 0) << "on client " << client;
}

// A call is about thirteen bytes. Told at every physics step, each victim of the flame would cost some 650 bytes a
// second; told once a send tick, some 130.
TEST_F(Weapons, TheFlameTellsOfEachVictimOnceASendTickAndOfNoTeammate) {
  constexpr int kSecondEnemy = 3;
  constexpr std::uint64_t kMostForAVictim = 300;  // bytes a second
  Fight({{kPyro, kRedTeam}, {kHeavy, kBlueTeam}, {kHeavy, kRedTeam}, {kHeavy, kBlueTeam}});
  const Lane lane = FindOpenLane(6);
  // Places the named players in the flame and the rest at their bases, fires for a second and
  // returns the bytes that the shooter sent meanwhile.
  const auto uploadWhileFlaming = [&](const std::set<int>& inTheFlame) {
    float along = 6;
    for (const int player : {kEnemy, kFriend, kSecondEnemy}) {
      const Vec3 base = Arena().tranformTeams[Hero(player).team]->Child(0).Position();
      // The distance drops after each player placed, so two players stand at 6 and 5 and not on
      // one spot.
      Place(player, inTheFlame.contains(player) ? lane.start + lane.direction * along-- : base);
    }
    Place(kShooter, lane.start);
    AimAt(kShooter, lane.start + lane.direction * 6.f + kUp * 2.f);
    // Lets the moves settle first, so that their traffic falls before the count begins.
    game.Run(0.6f);
    const std::uint64_t before = game[kShooter].line->Total().sent;
    HoldFire(kShooter, 1);
    return game[kShooter].line->Total().sent - before;
  };
  const std::uint64_t alone = uploadWhileFlaming({kEnemy});
  // One enemy and one teammate in the flame may cost no more than one enemy, so the teammate adds
  // nothing.
  EXPECT_LE(uploadWhileFlaming({kSecondEnemy, kFriend}), alone);
  const std::uint64_t withEnemy = uploadWhileFlaming({kEnemy, kSecondEnemy});
  EXPECT_GT(withEnemy, alone);
  // Fire is held for one second, so the difference in bytes is also the rate for the second
  // victim.
  EXPECT_LT(withEnemy - alone, kMostForAVictim);
  EXPECT_GT(LossOf(kSecondEnemy, kEnemy), 0);
}

TEST_F(Weapons, TheFlameOfAPlayerWhoLeavesGoesOutForAll) {
  Arm(kPyro, 0);
  Controller().UITouchFireDown();
  game.Run(0.5f);
  Arena().LeaveRoom();
  // The client runs one more step after leaving, and is then stopped, so that the others have to
  // put the flame out by themselves.
  game.Step();
  game[kShooter].running = false;
  game.Run(1);
  for (const int client : {kEnemy, kFriend}) {
    As(client);
    EXPECT_FALSE(Hero(kShooter).characterController.As<PyroController>()->bulletTPS->object->IsShown());
    EXPECT_FALSE(Hero(kShooter).BodyAnimator().GetBool("Shoot"));
  }
}

TEST_F(Weapons, TheHeavyReleasedDuringTheSpinUpFiresNothingAndFallsSilent) {
  Arm(kHeavy, 0);
  const int clip = Controller().bulletInClip;
  // Shorter than the spin-up, so the clip must stay untouched.
  HoldFire(kShooter, 0.3f);
  game.Run(1);
  EXPECT_EQ(Controller().bulletInClip, clip);
  EXPECT_FALSE(Hears(kShooter, "minigun_loop"));

  // The counterpart: with fire held past the spin-up the loop is heard, which shows that the
  // silence above was not for want of a sound.
  Controller().UITouchFireDown();
  game.Run(1);
  EXPECT_TRUE(Hears(kShooter, "minigun_loop"));
}

TEST_F(Weapons, ARefillLetsTheOthersSeeAnEmptiedGunFireAgain) {
  Arm(kHeavy, 0);
  const auto isSeenDry = [&] {
    // The wait comes first, so that the news of the last change has reached the enemy's client
    // before it is read.
    game.Run(0.3f);
    As(kEnemy);
    return Hero(kShooter).characterController->outOfAmmo;
  };
  Controller().bulletInClip = 2;
  // Covers the spin-up and both remaining rounds, so the gun runs dry while fire is held.
  HoldFire(kShooter, 1.5f);
  EXPECT_TRUE(isSeenDry());
  Controller().PickupAmmopack();
  EXPECT_FALSE(isSeenDry()) << "after a pack";

  Controller().bulletInClip = 2;
  HoldFire(kShooter, 1.5f);
  ASSERT_TRUE(isSeenDry());
  Character& heavy = As(kShooter);
  heavy.healthController->Death(kEnemy);
  ASSERT_TRUE(game.RunUntil([&] { return !heavy.death; }, 30));
  EXPECT_FALSE(isSeenDry()) << "after a respawn";
}

TEST_F(Weapons, TheBowNeedsAFullDrawButNoRounds) {
  Arm(kSniper, 1);
  FaceOff(kShooter, kEnemy, 20);
  // An empty clip here makes the second half prove that the bow uses no rounds.
  Controller().bulletInClip = 0;
  // Too short for a full draw, so releasing looses no arrow that hurts; the hold of a full second
  // further down does.
  HoldFire(kShooter, 0.2f);
  game.Run(1);
  EXPECT_EQ(LossOf(kEnemy, kEnemy), 0);

  HoldFire(kShooter, 1);
  game.Run(2);
  EXPECT_GT(LossOf(kEnemy, kEnemy), 0);
  // LossOf has left the enemy's client current, so this is the archer as the enemy sees it.
  EXPECT_FALSE(Hero(kShooter).BodyAnimator().GetBool("Aim"));
  EXPECT_EQ(Controller().bulletInClip, 0);
}

TEST_F(Weapons, TheBowPutAwayRightAfterAShotIsNotLeftDrawn) {
  Arm(kSniper, 1);
  HoldFire(kShooter, 1);
  // The switch follows the release with no time in between, while the bow's shot may still be
  // playing out.
  Display().SwitchWepon0();
  EXPECT_FALSE(Display().reloadBtn->IsActive()) << "the rifle reloads by itself alone";
  game.Run(2);
  As(kEnemy);
  EXPECT_FALSE(Hero(kShooter).BodyAnimator().GetBool("Aim"));
}

TEST_F(Weapons, ADeathWithoutAHitEndsTheCloakToo) {
  Arm(kSpy, 1);
  Controller().Ultimate();
  game.Run(0.3f);
  // Death is called directly, with no damage before it, so the cloak cannot have been ended by a
  // hit.
  As(kShooter).healthController->Death(kShooter);
  game.Run(0.3f);
  As(kEnemy);
  EXPECT_FALSE(Hero(kShooter).healthController->hided);
}

TEST_F(Weapons, TheScopeDropsAfterAShotAndComesBack) {
  Arm(kSniper, 0);
  Display().Scope();
  EXPECT_TRUE(Display().sniperScope->IsActive());
  HoldFire(kShooter, 0);
  // The scope must be down as soon as the shot is fired and return within the second that follows,
  // without being asked for again.
  EXPECT_FALSE(Display().sniperScope->IsActive());
  game.Run(1);
  EXPECT_TRUE(Display().sniperScope->IsActive());

  Controller().SwitchTPS();
  // Both the picture and the state behind it must go, or the scope could come back after leaving
  // first person.
  EXPECT_FALSE(Display().sniperScope->IsActive() || Display().scoping);
}

TEST_F(Weapons, TheCloakHoldsTheKnifeAndEndsWithItsTimeOrTheFirstHit) {
  Arm(kSpy, 1);
  FaceOff(kShooter, kEnemy, 3);
  const auto isSeenCloaked = [&] {
    game.Run(0.3f);
    As(kEnemy);
    // The look is judged by whether the first body material is blended, and must agree with the
    // health controller's own flag.
    const bool looksCloaked = Hero(kShooter).characterMovement->TPS->GetInChildren<MeshRenderer>()->materials[0].blend;
    EXPECT_EQ(looksCloaked, Hero(kShooter).healthController->hided);
    return looksCloaked;
  };
  Controller().Ultimate();
  Controller().SwitchWeapon(1);
  // The request for weapon 1 came during the cloak and must have been refused.
  EXPECT_EQ(Controller().currentWeapon, 0);
  // With the 0.3 seconds inside the check, the cloak is read at about 9.8 seconds and again at
  // about 13.1, so it must end between the two.
  game.Run(9.5f);
  EXPECT_TRUE(isSeenCloaked());
  game.Run(3);
  EXPECT_FALSE(isSeenCloaked());

  game.Run(3);
  Controller().Ultimate();
  EXPECT_TRUE(isSeenCloaked());
  HoldFire(kEnemy, 0.7f);
  EXPECT_FALSE(isSeenCloaked());
}

TEST_F(Weapons, TheBeamHealsATeammateForAllToSeeAndLetsGoOfACorpse) {
  WoundBeforeTheBeam(kFriend, kEnemy, 20);

  Controller().UITouchFireDown();
  game.Run(4);
  // Of the 100 lost, about 30 must have come back after four seconds of the beam, on each client
  // alike.
  for (const int client : {kShooter, kEnemy, kFriend}) EXPECT_NEAR(LossOf(kFriend, client), 70, 2);
  // The loop ended on the friend's client, so this is the beam as the patient sees it. The
  // reference keeps pointing there when the current client changes later.
  const Beam& beam = *Hero(kShooter).characterController.As<MedicController>()->beamEffectTPS;
  ASSERT_TRUE(beam.object->IsShown());
  EXPECT_THAT(*beam.End(), IsNear(Hero(kFriend).object->Position() + kUp * 2.f, 0.2f));
  SaveShot(game[kShooter].runtime, "medic_beam");
  SaveShot(game[kFriend].runtime, "medic_beam_seen");

  As(kFriend).healthController->Death(kEnemy);
  game.Run(0.5f);
  const float lossAtDeath = LossOf(kFriend, kShooter);
  game.Run(1);
  // Fire is still held, so an unchanged loss shows that the beam has let go of the dead patient.
  EXPECT_EQ(LossOf(kFriend, kShooter), lossAtDeath);
  EXPECT_FALSE(As(kShooter).characterController.As<MedicController>()->target);

  Controller().SwitchWeapon(1);
  game.Run(0.6f);
  EXPECT_FALSE(beam.object->IsShown());
}

TEST_F(Weapons, TheBeamLocksOnTheFirstRegisteredTeammateInItsConeAndHoldsItFurtherOut) {
  Fight({{kMedic, kRedTeam}, {kHeavy, kBlueTeam}, {kHeavy, kRedTeam}, {kHeavy, kRedTeam}});
  Controller().SwitchWeapon(0);
  game.Run(0.5f);
  std::vector<int> friends;  // in the order in which they registered on the Medic's client
  // The beam's choice depends on this order and not on the seat numbers, so the test reads it
  // instead of assuming it.
  for (const Ref<Character>& hero : MatchProperties::instance->characters) {
    if (hero->team == kRedTeam && hero->playerID != kShooter) friends.push_back(hero->playerID);
  }
  ASSERT_EQ(friends.size(), 2);
  const int first = friends[0], later = friends[1];
  As(kEnemy);
  // Both teammates need lost health, or healing could not show as a gain.
  for (const int patient : friends) Hero(patient).healthController->TouchDamage(100, kEnemy, false);
  const Lane lane = FindOpenLane(37);
  Place(kShooter, lane.start);
  // Fire stays held through the steps below, so a lock made in one carries over to the next.
  As(kShooter).characterController->UITouchFireDown();

  constexpr int kNobody = -1;
  // The steps build on each other and must keep their order. The beam locks on at 29 but not at
  // 31, holds on at 34, lets go at 36, and does not lock again at 34. A turn of 25 degrees is
  // within the cone and one of 35 is not. In the last two, the first registered is chosen at 25
  // over a nearer one at 10, until it moves out to 37.
  const struct {
    float first, later;  // along the lane
    float turn;          // of the Medic away from the lane, in degrees
    int healed;
  } steps[] = {
      {31, 37, 0, kNobody},  {29, 37, 0, first},    {34, 37, 0, first},  {36, 37, 0, kNobody},
      {34, 37, 0, kNobody},  {20, 37, 35, kNobody}, {20, 37, 25, first}, {20, 37, 35, kNobody},
      {25, 10, 35, kNobody}, {25, 10, 0, first},    {37, 10, 0, later},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(fmt::format("{} and {} along, turned {}", step.first, step.later, step.turn));
    Place(first, lane.start + lane.direction * step.first);
    Place(later, lane.start + lane.direction * step.later);
    AimAt(kShooter, lane.start + Euler(0, step.turn, 0) * lane.direction * 10.f + kUp * 2.f);
    // Time for the beam to change or drop its target, so that healing from the step before does
    // not fall into the measurement.
    game.Run(0.7f);
    As(kShooter);
    const float before[] = {HealthOf(first), HealthOf(later)};
    game.Run(0.5f);
    // Each comparison works both ways: the chosen teammate must gain, and the other must not.
    // kNobody equals no player, so then neither may.
    EXPECT_EQ(HealthOf(first) > before[0], step.healed == first);
    EXPECT_EQ(HealthOf(later) > before[1], step.healed == later);
  }
}

TEST_F(Weapons, ATeammatesHitLeavesTheCloakOn) {
  Arm(kSpy, 1);
  Controller().Ultimate();
  game.Run(0.3f);
  As(kFriend);
  // The hit is dealt on the teammate's own client, and must be ignored on all three.
  Hero(kShooter).healthController->TouchDamage(50, kFriend, false);
  game.Run(0.5f);
  for (const int client : {kShooter, kEnemy, kFriend}) {
    EXPECT_EQ(LossOf(kShooter, client), 0) << "on client " << client;
    EXPECT_TRUE(Hero(kShooter).healthController->hided) << "on client " << client;
  }
}

TEST_F(Weapons, TheBeamIsOutForAllWhenTheMedicComesBack) {
  Arm(kMedic, 0);
  FaceOff(kShooter, kFriend, 10);
  // This reference stays with the Medic's own client, while the lookups through Hero below read
  // the other clients' copies.
  const auto& medic = *As(kShooter).characterController.As<MedicController>();
  Controller().UITouchFireDown();
  game.Run(1);
  As(kFriend);
  ASSERT_TRUE(medic.beamEffect->object->IsShown());
  ASSERT_TRUE(Hero(kShooter).characterController.As<MedicController>()->beamEffectTPS->object->IsShown());

  Character& hero = As(kShooter);
  // The Medic dies with fire still held, so the beam has to be put out by the death or the return
  // and not by a release.
  hero.healthController->Death(kEnemy);
  ASSERT_TRUE(game.RunUntil([&] { return !hero.death; }, 30));
  game.Run(0.6f);
  EXPECT_FALSE(medic.beamEffect->object->IsShown()) << "once it is back";
  for (const int client : {kEnemy, kFriend}) {
    As(client);
    EXPECT_FALSE(Hero(kShooter).characterController.As<MedicController>()->beamEffectTPS->object->IsShown());
  }
}

TEST_F(Weapons, TheBeamHealsNoEnemy) {
  // The enemy is hurt by the teammate beforehand, so there is health to restore; a loss of exactly
  // 100 afterwards shows that the beam gave none back and did no harm.
  WoundBeforeTheBeam(kEnemy, kFriend, 10);
  HoldFire(kShooter, 2);
  game.Run(0.3f);
  for (const int client : {kShooter, kEnemy, kFriend}) EXPECT_EQ(LossOf(kEnemy, client), 100) << "on client " << client;
}

}  // namespace
}  // namespace windup::test
