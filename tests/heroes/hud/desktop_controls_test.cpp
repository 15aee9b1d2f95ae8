/*
 * Plays with keys and mouse, and checks who owns the mouse at each moment. While it is free the
 * "Click to play" hint is up and a click takes the mouse; once it is captured, clicks and movement
 * go to the hero. The tests therefore begin with a free mouse and use a first Click to capture it
 * before they play. Yaw, rounds and current weapon are noted beforehand and compared afterwards,
 * to show that input meant for the hint or a panel did not leak into the fight.
 */
#include "display_test.h"
#include "platform/ui/rect.h"
#include "platform/ui/screen.h"

namespace windup::test {
namespace {

// Adds no settings, so unlike the touch fixtures it does not ask for a touch screen.
struct Desktop : DisplayTest {
  static bool IsCaptured() { return Current<Input>().cursorCaptured; }
  static Area BoundsOf(Object& part) { return part.Get<Rect>()->Placed().Bounds(); }

  // The pixels inside that part of the display that show the player's own hero.
  int HeroPixelsUnder(Object& part, glm::ivec2 size) {
    const Area box = BoundsOf(part);
    const float scale = Current<Screen>().PixelsPerUnit();
    Display().object->SetActive(false);
    const Shot seen = TakeShot(game[0].runtime, size);
    MyHero().characterMovement->TPS->SetActive(false);
    const Shot unseen = TakeShot(game[0].runtime, size);
    MyHero().characterMovement->TPS->SetActive(true);
    Display().object->SetActive(true);
    int covered = 0;
    for (int y = static_cast<int>(box.min.y * scale); y < static_cast<int>(box.max.y * scale); ++y) {
      for (int x = static_cast<int>(box.min.x * scale); x < static_cast<int>(box.max.x * scale); ++x) {
        // The box is measured from the bottom and the picture from the top, so y is turned over:
        // at a height of 720, y = 0 becomes row 719.
        const Vec2 point = (Vec2(x, size.y - 1 - y) + 0.5f) / Vec2(size);
        covered += Distance(seen.ColorAt(point), unseen.ColorAt(point)) > 0.04f;
      }
    }
    return covered;
  }

  // As the window reports it.
  void Click(Vec2 place) {
    // One click is two kinds of event, the mouse button as a key and a pointer at a place. Both go
    // down before both come up.
    for (const bool down : {true, false}) {
      Current<Input>().Push(KeyEvent{Key::MouseLeft, down});
      Me().Send(PointerEvent{PointerEvent::kMouse, down ? PointerEvent::Phase::Down : PointerEvent::Phase::Up, place});
    }
  }
};

TEST_F(Desktop, StartsWithTheHintSoThatTheClickThatTakesTheMouseFiresNothing) {
  Fight({kScout});
  game.Run(1);
  EXPECT_TRUE(!IsCaptured() && Me().Sees("Click to play"));
  Shoot("desktop_start");
  const int rounds = Controller().bulletInClip;
  Click(Anchor::kCentre);
  // Leaves time for a stray shot to show in the clip before the rounds are compared.
  game.Run(0.5f);
  EXPECT_TRUE(IsCaptured() && !Me().Sees("Click to play"));
  EXPECT_EQ(Controller().bulletInClip, rounds);
  Click(Anchor::kCentre);
  // The same click at the same place now fires one round, so the first one was held back by the
  // hint and not by the weapon.
  EXPECT_EQ(Controller().bulletInClip, rounds - 1);
}

struct EveryHerosHint : Desktop, testing::WithParamInterface<int> {};

// The goal and the notices stand over the crosshair, and in third person the hero stands in the middle.
TEST_P(EveryHerosHint, ThatTakesTheMouseLeavesTheGoalTheNoticesAndTheHeroInSight) {
  constexpr int kFlagScene = kFirstMatchScene + 1;
  Gather({static_cast<HeroId>(GetParam())}, kFlagScene);
  StandInTheOpen();
  constexpr glm::ivec2 kShapes[] = {{1024, 768}, {1280, 720}, {1680, 720}};
  for (const glm::ivec2 size : kShapes) {
    // The picture itself is not needed. Taking it lays the display out for this size, which the
    // bounds read next depend on.
    TakeShot(game[0].runtime, size);
    const Area hint = BoundsOf(*Me().Find("Resume/Hint"));
    for (const char* part : {"GoalLine", "Crosshair", "Notice", "Respawn", "Ammo"}) {
      // A part that Find does not report at this moment is fetched from the display itself, so
      // that the place it would take is checked too.
      Object& shown = Me().Find(part) ? *Me().Find(part) : Display().object->Require(part);
      // The overlap of the two boxes has to be empty.
      EXPECT_TRUE(hint.Within(BoundsOf(shown)).IsEmpty()) << part << " at " << size.x << "x" << size.y;
    }
  }
  Me().Hit(Key::V);
  game.Run(0.6f);
  // Stops here if the view did not change, since counting the hero's pixels means nothing in first
  // person.
  ASSERT_TRUE(!MyHero().FPSMode && Me().Sees("Click to play"));
  for (const glm::ivec2 size : kShapes) {
    EXPECT_EQ(HeroPixelsUnder(*Me().Find("Resume/Hint"), size), 0) << size.x << "x" << size.y;
  }
  Shoot(fmt::format("desktop_third_person_hint_{}", kHeroNamesById.at(GetParam())));
  Click(Anchor::kCentre);
  // Still in third person: this click just takes the mouse. With the mouse already captured, a
  // click leads back to first person, as the next test shows.
  EXPECT_TRUE(IsCaptured() && !MyHero().FPSMode && !Me().Sees("Click to play"));

  // A fallen hero has nothing to walk with.
  ASSERT_TRUE(game.RunUntil([] { return Arena().startedGame; }, 15));
  // As much damage as the hero can have health, so it falls whatever it has left.
  MyHero().healthController->TouchDamage(MyHero().healthController->maxHealth, 0, true);
  Me().Hit(Key::Escape);
  game.Run(0.3f);
  EXPECT_TRUE(MyHero().death && Me().Sees("V for the next camera") && !Me().Sees("WASD"));
}

// Names each case after its hero instead of a number, so that a failure tells whom it concerns.
// The range leaves out kHeroCount itself.
INSTANTIATE_TEST_SUITE_P(, EveryHerosHint, testing::Range(0, kHeroCount),
                         [](const auto& test) { return std::string(kHeroNamesById.at(test.param)); });

TEST_F(Desktop, PlaysWithKeysAndMouse) {
  Fight({kSniper});
  StandInTheOpen();
  Click(Anchor::kCentre);
  EXPECT_FALSE(Me().Find("Joystick") || Me().Find("Fire") || Me().Find("Jump"));
  Shoot("desktop");

  const Vec3 start = MyHero().object->Position();
  Me().Send(KeyEvent{Key::W, true});
  game.Run(0.5f);
  Me().Send(KeyEvent{Key::W, false});
  // The dot product counts just the way made in the direction the hero faces, so sliding sideways
  // would not pass.
  EXPECT_GT(glm::dot(MyHero().object->Position() - start, MyHero().object->Forward()), 3);
  Me().Hit(Key::Space);
  EXPECT_TRUE(MyHero().characterMovement->isJump);
  EXPECT_FALSE(MyHero().death);

  const float yaw = Yaw();
  Me().Send(MouseMoveEvent{{240, 0}});
  // 240 units of mouse movement turn the hero by 30 degrees, an eighth of a degree for each.
  EXPECT_NEAR(DeltaAngle(yaw, Yaw()), 30, 0.1f);

  const int rounds = Controller().bulletInClip;
  Click(Anchor::kCentre);
  EXPECT_EQ(Controller().bulletInClip, rounds - 1);
  // Click also lets the button go, so the firing must have ended with that one round.
  EXPECT_FALSE(Controller().isShoting);
  Me().Hit(Key::MouseRight);
  EXPECT_TRUE(Display().scoping);
  Me().Hit(Key::Digit2);
  EXPECT_EQ(Controller().currentWeapon, 1);

  Me().Hit(Key::Tab);
  // The board leaves the mouse captured, while the settings in the next test free it.
  EXPECT_TRUE(Me().Find("Board") && IsCaptured());
  Me().Hit(Key::Tab);
  EXPECT_FALSE(Me().Find("Board"));
  Me().Hit(Key::V);
  EXPECT_FALSE(MyHero().FPSMode);
  Click(Anchor::kCentre);
  EXPECT_TRUE(MyHero().FPSMode);
}

TEST_F(Desktop, FreesTheMouseForPanelsAndOnEscape) {
  Fight({kScout});
  game.Run(1);
  Click(Anchor::kCentre);
  const float yaw = Yaw();
  const int rounds = Controller().bulletInClip;
  ASSERT_TRUE(IsCaptured());

  Me().Hit(Key::O);
  EXPECT_FALSE(IsCaptured());
  // None of this may reach the hero while the panel is open: the yaw, the rounds and the weapon
  // are compared at the end of the test.
  Me().Send(MouseMoveEvent{{240, 0}});
  Click({0.05f, 0.5f});
  Me().Hit(Key::Digit2);
  Me().Hit(Key::Escape);
  // This Escape closes the panel and hands the mouse back. Pressed without a panel, as below, it
  // frees the mouse.
  EXPECT_TRUE(!Me().Find("Settings") && IsCaptured());

  // The key and the loss of focus must behave alike: the hint returns, and the click that takes
  // the mouse again costs no round.
  for (const InputEvent& leave : {InputEvent(KeyEvent{Key::Escape, true}), InputEvent(FocusLostEvent{})}) {
    Me().Send(leave);
    game.Run(0.3f);
    EXPECT_TRUE(!IsCaptured() && Me().Sees("Click to play"));
    Click(Anchor::kCentre);
    EXPECT_TRUE(IsCaptured());
  }
  EXPECT_EQ(Yaw(), yaw);
  EXPECT_EQ(Controller().bulletInClip, rounds);
  EXPECT_EQ(Controller().currentWeapon, 0);

  // The button is held down and not released, so the end of the match has to stop the firing by
  // itself.
  Me().Send(KeyEvent{Key::MouseLeft, true});
  Arena().BeginEndGame();
  game.Step();
  EXPECT_FALSE(IsCaptured() || Controller().isShoting);
}

TEST_F(Desktop, NumberKeysPickATauntAndWalkingEndsIt) {
  Gather({kDovadar});
  Own({"0_dance", "1_dance", "2_dance", "3_dance", "4_dance", "5_dance", "6_dance", "7_dance", "8_dance"});
  // Own has loaded a new match, whose mouse has yet to be taken.
  Click(Anchor::kCentre);
  Me().Hit(Key::T);
  game.Run(0.5f);
  Shoot("taunts");
  for (const Key key : {Key::Digit2, Key::Digit9}) {
    Me().Hit(key);
    EXPECT_TRUE(Controller().dancing && IsCaptured());
    // With the taunts open, Digit2 picks a taunt and must not also switch to the second weapon.
    EXPECT_EQ(Controller().currentWeapon, 0);
    Me().Hit(Key::W);
    EXPECT_TRUE(!Controller().dancing && MyHero().FPSMode);
    // Opens the list again for the next key. After the last round it is still open, and the T
    // below closes it.
    Me().Hit(Key::T);
  }
  Me().Hit(Key::T);
  EXPECT_FALSE(Me().Find("Taunts"));
}

}  // namespace
}  // namespace windup::test
