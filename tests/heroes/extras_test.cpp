/*
 * Tries components one by one, each on objects that the test puts together itself, since there is
 * no ready template to take them from. The first group runs in a bare world, where Make creates an
 * object from a build function and Run or Step moves time on. The second group needs a match,
 * because its components work with real heroes, their health or their view.
 */
#include "content/heroes/figure.h"
#include "content/heroes/projectiles.h"
#include "core/layers.h"
#include "heroes/extras/bullet_controller_2.h"
#include "heroes/extras/character_animator.h"
#include "heroes/extras/character_drop_controller.h"
#include "heroes/extras/character_render.h"
#include "heroes/extras/heavy_bot_controller.h"
#include "heroes/extras/ik_controls.h"
#include "heroes/extras/simple_bullets.h"
#include "heroes/extras/simple_cameras.h"
#include "heroes/extras/smooth_rotation.h"
#include "heroes/extras/weapon.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/projectile_sweep.h"
#include "platform/realtime/realtime.h"
#include "platform/render/add_model.h"
#include "support/match_test.h"

// The components that are there for scenes and templates to use, and that none of the game's does.
namespace windup::test {
namespace {

struct Extras : WorldTest {
  static Object& Make(const std::function<void(Object&)>& build, Vec3 position = kZero) {
    return Instantiate({"Extra", build}, position);
  }
  static Object& AddWall(float z) { return *NewObject("wall", {0, 0, z}).Add<Collider>(BoxShape{{20, 20, 1}}).object; }
  // Gravity is off, so whatever moves the ball comes from the component under test. Continuous
  // detection keeps a fast ball from passing through the wall between two steps.
  static RigidBody& AddWeightlessBall(Object& root) {
    root.Add<Collider>(SphereShape{});
    RigidBody& body = root.Add<RigidBody>();
    body.useGravity = false;
    body.continuous = true;
    return body;
  }
};

TEST_F(Extras, ASmoothRotationTakesTheShortWayAndDoesNotOvershoot) {
  SmoothRotation rotation(350);
  for (int frame = 0; frame < 100; ++frame) {
    Step();
    const float before = rotation.current;
    // From 350 the short way to 10 is 20 degrees up, so the value runs on to 370 instead of
    // wrapping. Each step must lie between the last value and 370.
    EXPECT_THAT(rotation.Update(10, 0.2f), testing::AllOf(testing::Ge(before), testing::Le(370)));
  }
  EXPECT_NEAR(rotation.current, 370, 0.1f);
}

TEST_F(Extras, HandTargetsDrawAFiguresHands) {
  Object& figure = AddModel(NewObject("stand"), "heroes/soldier");
  Animator& animator = figure.Add<Animator>("motion/soldier");
  IK& left = figure.Add<IK>();
  left.animator = animator;
  left.left_Hand_IKtarget = NewObject("left", {-0.8f, 2.5f, 0.3f});
  left.IKWeight = 1;
  IKControlRight& right = figure.Add<IKControlRight>();
  right.handObj = NewObject("right", {0.8f, 2.5f, 0.3f});
  Run(0.1f);
  EXPECT_THAT(figure.Require("hand_l").Position(), IsNear(left.left_Hand_IKtarget->Position(), 0.05f));
  // The right hand must stay away from its target while ikActive is unset, although the left one
  // is already drawn.
  EXPECT_THAT(figure.Require("hand_r").Position(), testing::Not(IsNear(right.handObj->Position(), 0.2f)));

  right.ikActive = true;
  Step();
  EXPECT_THAT(figure.Require("hand_r").Position(), IsNear(right.handObj->Position(), 0.05f));
}

TEST_F(Extras, OnlyTheBlueTeamIsDressedAnew) {
  CharacterRender& render = NewObject("figure").Add<CharacterRender>();
  render.renderers = {render.object->Add<MeshRenderer>()};
  render.materialGroups = {PlainMaterials(kWhite)};
  render.InitTeam(kRedTeam);
  // The renderer starts without materials, so an empty list shows that the red team was left as it
  // was.
  EXPECT_TRUE(render.renderers[0]->materials.empty());
  render.InitTeam(kBlueTeam);
  EXPECT_EQ(render.renderers[0]->materials, render.materialGroups[0]);
}

TEST_F(Extras, AFlungFigureDiesAtTheWallAndGoes) {
  AddWall(-6);
  const Ref<CharacterDropController> drop = Make([](Object& root) {
                                              auto& controller = root.Add<CharacterDropController>();
                                              controller.mBody = AddWeightlessBall(root);
                                              controller.mBody->mass = 10;
                                              controller.animator = root.Add<Animator>("motion/robot");
                                            }).Get<CharacterDropController>();
  Run(1);
  // The body was made without gravity, so finding it on proves that the hit on the wall switched
  // it.
  EXPECT_TRUE(drop->death && drop->mBody->useGravity);
  Run(4.1f);
  EXPECT_FALSE(drop);
}

TEST_F(Extras, TheSimpleBulletsFlyAndEnd) {
  Object& wall = AddWall(10);
  const Ref<Object> thrown = Make([](Object& root) {
    BulletMovement& movement = root.Add<BulletMovement>();
    movement.rb = AddWeightlessBall(root);
    movement.force = 20;
    // Much longer than the second that passes before the check, so the bullet's end must come from
    // the wall and not from its age.
    movement.timeLife = 9;
    root.Add<Bullet>();
  });
  const Ref<Object> sticking = Make(
      [](Object& root) {
        root.Add<ProjectileSweep>();
        BulletController2& bullet = root.Add<BulletController2>();
        bullet.speed = 20;
        bullet.hitTemplate = {"Mark", [](Object&) {}};
      },
      kUp * 5.f);
  const Ref<Object> sliding = Make([](Object& root) { root.Add<Bullet2DController>().speed = 0.5f; });

  Run(1);
  EXPECT_FALSE(thrown);
  // At a speed of 20 it would be at 20 after a second. It stays at the wall's near face, 10 - 0.5
  // = 9.5.
  EXPECT_NEAR(sticking->Position().z, 9.5f, 0.2f);
  EXPECT_TRUE(wall.Find("Mark"));
  // This speed counts per step, not per second: 50 steps of 0.5 make 25.
  EXPECT_NEAR(sliding->Position().x, 25, 0.01f);
  Run(4.1f);
  EXPECT_FALSE(sticking || sliding);
}

TEST_F(Extras, TheSimpleCamerasLookAndFollow) {
  Object& player = NewObject("player", {10, 0, 0});
  CamFPSLook& look = player.AddChild("eye").Add<CamFPSLook>();
  look.player = player;
  CameraFollow& follow = NewObject("camera", {0, 7, 0}).Add<CameraFollow>();
  follow.target = player;
  follow.ZOffset = -20;
  // 150 units sideways turn the player by 30 degrees, 0.2 for each unit. At that rate 5000 would
  // turn the view over several times, so it shows that the look stops straight up.
  Current<Input>().Push(MouseMoveEvent{.delta = {150, 5000}});
  Step();
  EXPECT_NEAR(EulerAngles(player.Rotation()).y, 30, 0.01f);
  EXPECT_THAT(look.object->Forward(), IsNear(kUp, 0.01f));
  // One step covers a tenth of the way to the target's x of 10 and the z offset of -20, which
  // gives 1 and -2. The height of 7 stays.
  EXPECT_THAT(follow.object->Position(), IsNear(Vec3(1, 7, -2), 0.001f));
}

using ExtrasInAMatch = MatchTest;

TEST_F(ExtrasInAMatch, TheBotsHeavyHurtsWithEveryAnimationEvent) {
  Fight({{kHeavy, kRedTeam}, {kHeavy, kBlueTeam}});
  FaceOff(0, 1, 20);
  // The figure takes Hero 0's tuning. The victim is a Heavy too, so the same numbers give his full
  // health below.
  const FigureDesign design{kHeavy, "heavy", "heavy", {20, 4}, Hero(0).characterConfig};
  const auto build = [&](Object& root) {
    auto& heavy = BuildFigure<HeavyBotController>(root, design);
    heavy.fistFPS = AddFirstPersonMeleeBox(*heavy.character);
    heavy.fistTPS = AddThirdPersonMeleeBox(*heavy.character);
    heavy.bulletPrefap = BulletTemplate("pea", 100);
    UseAsGun(heavy, 0);
  };
  const Object& hero = *Hero(0).object;
  Character& heavy = *CreateForBoth(build, hero.ToWorld(kForward * 8.f), hero.Rotation()).first.Get<Character>();
  heavy.SetInfor(kRedTeam, "Bear", 30);
  // Even with no ammunition the call must fire, and exactly one bullet's damage must arrive.
  heavy.characterController->outOfAmmo = true;
  heavy.characterController->_Shoot();
  game.Run(1);
  As(1);
  EXPECT_EQ(HealthOf(1), design.tuning.maxHealth - design.tuning.damage);
}

TEST_F(ExtrasInAMatch, TheOtherRocketHandsItsOwnerToItsBlastAndNeverHurtsIt) {
  Fight({kSoldier});
  Ref<BulletInfor> blast;
  const auto build = [&](Object& root) {
    root.SetLayer(kAttackLayer);
    root.Add<ProjectileSweep>();
    RoketBullet& rocket = root.Add<RoketBullet>();
    rocket.speed = 30;
    rocket.radius = 5;
    // The template keeps the blast's BulletInfor in a variable outside, so the test can read it
    // after the rocket is gone.
    rocket.hitTemplate = {"Blast", [&](Object& burst) { blast = burst.Add<BulletInfor>(); }};
    rocket.bulletInfor = root.Add<BulletInfor>();
    rocket.bulletInfor->Init(40, Hero(0));
  };
  // The rocket starts 2 units up and 2 ahead of the hero and flies straight down. He is thus well
  // within the blast radius of 5, and his full health shows that he was spared.
  Instantiate({"Rocket", build}, Hero(0).object->ToWorld({0, 2, 2}), LookRotation(kDown));
  game.Run(0.3f);
  EXPECT_EQ(blast->damage, 40);
  EXPECT_EQ(HealthOf(0), Hero(0).characterConfig.maxHealth);
}

TEST_F(ExtrasInAMatch, TheAnimatorInUseFollowsViewAndWeapon) {
  Fight({kScout});
  CharacterAnimator& chooser = Hero(0).object->Add<CharacterAnimator>();
  chooser.character = Hero(0);
  chooser.FPSAnimators = Hero(0).characterController->FPSAnimators;
  chooser.TPSAnimator = Hero(0).BodyAnimator();
  chooser.SwitchWeapon(1);
  EXPECT_EQ(chooser.FPSAnimators[1], &chooser.InUse());
  // The chooser is not told about the change of view, so it has to take it from the character.
  Hero(0).characterController->SwitchTPS();
  EXPECT_EQ(chooser.TPSAnimator, &chooser.InUse());
}

}  // namespace
}  // namespace windup::test
