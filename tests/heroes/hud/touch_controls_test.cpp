/*
 * Plays with fingers on the touch display and checks what reaches the hero, the camera and the
 * stored preferences. Fingers are numbered and stay down until lifted, so a test can steer, look
 * and fire at once, or let death come while controls are held. Drags are in display units and are
 * checked by the angle they produce, which depends on the view, the scope and the control they
 * began on. Hero yaw and camera yaw are read apart, because some drags turn just the camera.
 */
#include "display_test.h"
#include "heroes/controls/touch_joystick.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/render/camera.h"
#include "platform/ui/rect.h"
#include "platform/world/device.h"

namespace windup::test {
namespace {

// A point in display units for a finger that should turn the view without pressing a named
// control.
constexpr Vec2 kOnLookArea{760, 420};

struct Touch : DisplayTest {
  Touch() : DisplayTest({.touchScreen = true}) {}

  // The control has to be on the display, since what Find returns is used unchecked.
  Vec2 PlaceOf(std::string_view control) { return Me().Find(control)->Get<Rect>()->ScreenPosition(); }
  static float CameraYaw() { return EulerAngles(Camera::Main()->object->Rotation()).y; }
};

TEST_F(Touch, MovesLooksAndFiresAtOnce) {
  Fight({kScout});
  StandInTheOpen();
  const Vec3 start = MyHero().object->Position();
  const Vec3 ahead = MyHero().object->Forward();
  const float yaw = Yaw();
  const int rounds = Controller().bulletInClip;
  const Vec2 stickHome = PlaceOf("Joystick"), fireHome = PlaceOf("Fire");
  const TouchJoystick& stick = *Display().moveJoystick;

  Me().PressAt({260, 240}, 0);
  // The stick comes to the finger, and goes home when it is lifted.
  EXPECT_EQ(PlaceOf("Joystick"), Vec2(260, 240));
  Me().MoveBy({0, 32.5f}, 0);
  // 32.5 units give half of the full input, so the full one is reached at 65.
  EXPECT_THAT(stick.MoveInput(), IsNear(Vec3(0, 0, 0.5f), 0.01f));
  Me().MoveBy({0, 200}, 0);
  // 200 units more lie far beyond that reach, and the input stays at a length of 1.
  EXPECT_THAT(stick.MoveInput(), IsNear(kForward, 0.01f));
  Me().Press("Fire", 1);
  Me().MoveBy({-60, 0}, 1);
  Me().PressAt(kOnLookArea, 2);
  Me().MoveBy({20, 0}, 2);
  game.Run(0.5f);

  EXPECT_GT(glm::dot(MyHero().object->Position() - start, ahead), 4);
  // Both fingers turn the hero, the one that holds Fire as well: -60 and 20 make -40, at a quarter
  // of a degree for each unit.
  EXPECT_NEAR(DeltaAngle(yaw, Yaw()), -10, 0.1f);
  EXPECT_LT(Controller().bulletInClip, rounds);
  EXPECT_EQ(Me().Read("Ammo/Clip"), std::to_string(Controller().bulletInClip));

  for (const int finger : {0, 1, 2}) Me().Lift(finger);
  // Read straight after lifting, before the knob has had time to reach the middle.
  EXPECT_GT(stick.MoveInput().z, 0.1f) << "the knob glides back";
  EXPECT_FALSE(Controller().isShoting);
  EXPECT_EQ(PlaceOf("Joystick"), stickHome);
  EXPECT_EQ(PlaceOf("Fire"), fireHome);
  game.Run(2);
  EXPECT_EQ(stick.MoveInput(), kZero);
}

TEST_F(Touch, JumpsReloadsAndSwitchesWeapons) {
  Fight({kScout});
  StandInTheOpen();
  const float ground = MyHero().object->Position().y;
  Me().Tap("Jump");
  game.Run(0.4f);
  EXPECT_GT(MyHero().object->Position().y, ground + 3);

  // One round is fired first so that the clip has room for a reload.
  Me().Tap("Fire");
  Me().Tap("Reload");
  EXPECT_TRUE(Controller().isReloading);

  Me().Tap("Weapon1");
  EXPECT_EQ(Controller().currentWeapon, 1);
  // The second weapon has no clip to show or fill, so its readout and button go away.
  EXPECT_FALSE(Me().Find("Display/Ammo") || Me().Find("Reload"));
  Me().Tap("Weapon0");
  EXPECT_TRUE(Me().Find("Display/Ammo") && Me().CanPress("Reload"));
}

TEST_F(Touch, TheAbilityWaitsForTheBattleAndForItsCooldown) {
  Gather({kSpy});
  // The battle has not begun, so this tap must do nothing, not even start the cooldown.
  Me().Tap("Ability");
  EXPECT_FALSE(MyHero().healthController->hided);
  ASSERT_TRUE(game.RunUntilBattle());
  Me().Tap("Ability");
  EXPECT_TRUE(MyHero().healthController->hided);

  ASSERT_TRUE(game.RunUntil([&] { return Me().Find("Cooldown"); }, 30));
  const int seconds = MyHero().characterConfig.timeWaitUltimate;
  // When the count comes into sight it already stands one below the full time: a wait of 20 would
  // read 19.
  EXPECT_EQ(Me().Read("Cooldown"), std::to_string(seconds - 1));
  Shoot("cooldown");
  game.Run(static_cast<float>(seconds) + 0.5f);
  EXPECT_FALSE(Me().Find("Cooldown"));
}

TEST_F(Touch, TheScopeSlowsTheViewAndIsForTheRifleAlone) {
  Fight({{kSniper, kRedTeam}, {kHeavy, kBlueTeam}});
  FaceOff(0, 1, 40);
  game.Run(1);
  Me().Tap("Scope");
  EXPECT_EQ(Camera::Main()->fieldOfView, 12);
  ShootEveryShape("scope");
  const float yaw = Yaw();
  Me().Drag("Look", {160, 0});
  // Through the scope 160 units turn 10 degrees. At the usual quarter of a degree for each unit
  // they would turn 40.
  EXPECT_NEAR(DeltaAngle(yaw, Yaw()), 10, 0.1f);

  Me().Tap("Weapon1");
  // With the second weapon in hand the same tap must open no scope and leave the field of view
  // wider than 12.
  Me().Tap("Scope");
  EXPECT_FALSE(Me().Find("ScopeView"));
  EXPECT_GT(Camera::Main()->fieldOfView, 12);
}

TEST_F(Touch, InThirdPersonDragsTurnTheHeroOrTheCamera) {
  Fight({kSoldier});
  StandInTheOpen();
  const float yaw = Yaw();
  Me().Tap("View");
  EXPECT_FALSE(MyHero().FPSMode || Me().Find("Fire"));
  Me().Drag("Look", {40, 0});
  EXPECT_NEAR(DeltaAngle(yaw, Yaw()), 10, 0.1f);

  Me().Press("FreeLook");
  Me().MoveBy({-100, 0});
  // While this control is held the camera swings round the hero: -100 units make -60 degrees
  // between the two.
  EXPECT_NEAR(DeltaAngle(Yaw(), CameraYaw()), -60, 1);
  Me().Lift();
  // Letting go brings the camera back behind the hero.
  EXPECT_NEAR(DeltaAngle(Yaw(), CameraYaw()), 0, 1);
  Me().Tap("FirstPerson");
  EXPECT_TRUE(MyHero().FPSMode && Me().CanPress("Fire"));
}

TEST_F(Touch, OffersTheTauntsThatFitTheHero) {
  Gather({kSoldier});
  // Changed before Own, which loads a new match, so that the taunts offered there follow these
  // tags.
  std::ranges::find(GameManagerAll::instan->allItems, "2_dance", &protocol::CatalogItem::itemId)->tags = {"Scout"};
  std::ranges::find(GameManagerAll::instan->allItems, "3_dance", &protocol::CatalogItem::itemId)->tags = {"Soldier3"};
  Own({"1_dance", "7_not_in_the_catalog", "2_dance", "party_hat", "3_dance"});
  Me().Tap("OpenTaunts");
  // Five items are owned and two are offered. An item tagged for another hero or missing from the
  // catalog must not appear, though Own lists the latter as a dance.
  EXPECT_EQ(Me().Read("Taunts/List"), "Spinning Top Rocking Horse");
  Me().Tap("Taunt");
  game.Run(0.5f);
  EXPECT_TRUE(Controller().dancing);
  EXPECT_FALSE(Me().Find("Taunts"));

  const float yaw = Yaw();
  Me().Drag("Overview", {400, 0});
  // Compared exactly, as the overview must not turn the hero at all. The camera goes round by 160
  // degrees for 400 units.
  EXPECT_EQ(Yaw(), yaw);
  EXPECT_NEAR(DeltaAngle(yaw, CameraYaw()), 160, 1);
  Shoot("taunt");
  Me().Tap("FirstPerson");
  EXPECT_FALSE(Controller().dancing);
}

TEST_F(Touch, DeathLetsGoOfTheControlsAndLeavesTheCameras) {
  Fight({{kSoldier, kRedTeam}, {kHeavy, kBlueTeam}});
  FaceOff(0, 1, 12);
  // Neither finger is lifted in this test, so the controls have to be let go by the death itself.
  Me().Press("Joystick", 0);
  Me().MoveBy({0, 60}, 0);
  Me().Press("Fire", 1);
  MyHero().healthController->TouchDamage(1000, 1, false);
  game.Run(1.5f);
  EXPECT_EQ(Me().Read("Notice"), "Killed by Player2 (Heavy)");
  EXPECT_FALSE(Me().Find("Fire") || Me().Find("Joystick") || Me().Find("OpenTaunts"));
  ShootEveryShape("death");

  const Camera* before = Camera::Main();
  Me().Tap("View");
  EXPECT_NE(Camera::Main(), before);

  ASSERT_TRUE(game.RunUntil([] { return !MyHero().death; }, 15));
  game.Run(0.1f);
  // The hero is back while the old fingers were never lifted, and must neither walk nor fire on
  // its own.
  EXPECT_EQ(Display().moveJoystick->MoveInput(), kZero);
  EXPECT_FALSE(Controller().isShoting);
  EXPECT_TRUE(Me().CanPress("Fire"));
  Me().Tap("View");
  Me().Drag("Look", {200, 0});
  EXPECT_NEAR(DeltaAngle(Yaw(), CameraYaw()), 0, 1) << "the camera is behind the hero again";
}

TEST_F(Touch, SettingsCountOnlyOnceTheyAreSaved) {
  Gather({kScout});
  EXPECT_EQ(Stored().GetFloat("DragSetting"), 0.25f);
  // Changes all three settings without saving. Expecting "ON" at the start also proves, on the
  // second call, that closing the panel threw the first change away.
  const auto changeAll = [&] {
    Me().Tap("OpenSettings");
    EXPECT_EQ(Me().Read("MusicRow/Music"), "ON");
    Me().Slide("Graphics", 1);
    Me().Slide("Sensitivity", 0.75f);
    Me().Tap("MusicRow/Music");
  };
  changeAll();
  game.Run(0.5f);
  Shoot("settings");
  Me().Tap("Settings/Close");
  // Before the battle the music is the base's.
  const auto musicPlays = [] {
    return Current<Mixer>().IsPlaying(Sound("sounds/music_base")) || Arena().audioSource->IsPlaying();
  };
  // Closing without saving leaves the stored value, the sound and the turning speed as they were.
  EXPECT_EQ(Stored().GetInt("Music"), 1);
  EXPECT_TRUE(musicPlays());
  EXPECT_EQ(MyHero().characterMovement->rotationSpeed, 0.25f);

  changeAll();
  Me().Tap("Settings/Save");
  EXPECT_EQ(Stored().GetInt("GraphicSetting"), 2);
  EXPECT_EQ(Current<Device>().qualityLevel, 2);
  // Run in this match and again after a new one is loaded, so that it covers both applying the
  // settings and reading them back.
  const auto expectApplied = [&] {
    EXPECT_FALSE(musicPlays());
    EXPECT_NEAR(MyHero().characterMovement->rotationSpeed, 0.5f, 0.01f);
  };
  expectApplied();
  PlayAgain();
  expectApplied();

  // A sensitivity of 0 from the preferences file turns at the default speed, not at none.
  Stored().SetFloat("DragSetting", 0);
  PlayAgain();
  EXPECT_EQ(MyHero().characterMovement->rotationSpeed, 0.25f);
}

TEST_F(Touch, TheLayoutEditorMovesTheControlsForGood) {
  Gather({kScout});
  const Vec2 stick = PlaceOf("Joystick"), fire = PlaceOf("Fire");
  const int rounds = Controller().bulletInClip;
  const auto moveBoth = [&] {
    Me().Tap("OpenSettings");
    Me().Tap("EditLayout");
    // The handles stand for the controls in the editor. The stick is moved by 60 and 90, and the
    // button is pulled far past the right edge.
    Me().Drag("MoveHandle", {60, 90});
    Me().Drag("FireHandle", {900, 150});
  };
  const auto expectAt = [&](Vec2 wantedStick, Vec2 wantedFire) {
    EXPECT_LT(glm::distance(PlaceOf("Joystick"), wantedStick), 0.1f);
    EXPECT_LT(glm::distance(PlaceOf("Fire"), wantedFire), 0.1f);
  };
  moveBoth();
  Shoot("layout_editor");
  Me().Tap("LayoutEditor/Cancel");
  expectAt(stick, fire);
  // Dragging the button's handle must not fire.
  EXPECT_EQ(Controller().bulletInClip, rounds);

  moveBoth();
  Me().Tap("LayoutEditor/Save");
  // The first round checks the match where the layout was saved, the second one a match loaded
  // afterwards.
  for (int match = 0; match < 2; ++match) {
    // Using the controls moves them for a moment, and they must return to the saved places, not to
    // the original ones.
    Me().Drag("Joystick", {40, 0});
    Me().Drag("Fire", {-40, 0});
    // Fire was dragged by 900 but stops 64 short of the right edge, at 1216, while its 150 upwards
    // count in full.
    expectAt(stick + Vec2(60, 90), {1280 - 64, fire.y + 150});
    PlayAgain();
  }
}

// Nothing of the display lies over a control, from 4:3 to 21:9.
TEST_F(Touch, EveryControlCanBePressedOnEveryShapeOfScreen) {
  Fight({kSpy});
  for (const glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{1680, 720}}) {
    // Taken for its size alone: the display has to be laid out for it before the controls are
    // tried.
    TakeShot(game[0].runtime, size);
    for (const char* control : {"Joystick", "Fire", "Jump", "Reload", "Ability", "Weapon0", "Weapon1", "Quit",
                                "OpenSettings", "OpenBoard", "OpenTaunts", "View"}) {
      EXPECT_TRUE(Me().CanPress(control)) << control << " at " << size.x << "x" << size.y;
    }
  }
}

TEST_F(Touch, ShowsAFightOnEveryShapeOfScreen) {
  Fight({{kScout, kRedTeam}, {kHeavy, kBlueTeam}}, kFirstMatchScene, true);
  game.Run(1);
  FaceOff(0, 1, 14);
  MyHero().healthController->TouchDamage(40, 1, false);
  Hero(1).healthController->CallMedic();
  // Held until the hit mark is seen, so that the pictures show a fight in progress.
  Me().Press("Fire");
  ASSERT_TRUE(game.RunUntil([&] { return Me().Find("HitMark"); }, 1));
  game.Run(0.16f);
  // 40 was taken off at the start, and the readout must show what is left of the full health.
  EXPECT_EQ(Me().Read("Health"), std::to_string(MyHero().healthController->maxHealth - 40));
  ShootEveryShape("first_person");
  Me().Lift();
  Me().Tap("View");
  game.Run(0.6f);
  ShootEveryShape("third_person");
}

}  // namespace
}  // namespace windup::test
