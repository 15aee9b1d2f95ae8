#include "display_test.h"

namespace windup::test {
namespace {

struct Desktop : DisplayTest {
  static bool IsCaptured() { return Current<Input>().cursorCaptured; }

  // As the window reports it.
  void Click(Vec2 place) {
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
  game.Run(0.5f);
  EXPECT_TRUE(IsCaptured() && !Me().Sees("Click to play"));
  EXPECT_EQ(Controller().bulletInClip, rounds);
  Click(Anchor::kCentre);
  EXPECT_EQ(Controller().bulletInClip, rounds - 1);
}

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
  EXPECT_GT(glm::dot(MyHero().object->Position() - start, MyHero().object->Forward()), 3);
  Me().Hit(Key::Space);
  EXPECT_TRUE(MyHero().characterMovement->isJump);
  EXPECT_FALSE(MyHero().death);

  const float yaw = Yaw();
  Me().Send(MouseMoveEvent{{240, 0}});
  EXPECT_NEAR(DeltaAngle(yaw, Yaw()), 30, 0.1f);

  const int rounds = Controller().bulletInClip;
  Click(Anchor::kCentre);
  EXPECT_EQ(Controller().bulletInClip, rounds - 1);
  EXPECT_FALSE(Controller().isShoting);
  Me().Hit(Key::MouseRight);
  EXPECT_TRUE(Display().scoping);
  Me().Hit(Key::Digit2);
  EXPECT_EQ(Controller().currentWeapon, 1);

  Me().Hit(Key::Tab);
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
  Me().Send(MouseMoveEvent{{240, 0}});
  Click({0.05f, 0.5f});
  Me().Hit(Key::Digit2);
  Me().Hit(Key::Escape);
  EXPECT_TRUE(!Me().Find("Settings") && IsCaptured());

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

  Me().Send(KeyEvent{Key::MouseLeft, true});
  Arena().BeginEndGame();
  game.Step();
  EXPECT_FALSE(IsCaptured() || Controller().isShoting);
}

TEST_F(Desktop, NumberKeysPickATauntAndWalkingEndsIt) {
  Gather({kDovadar});
  Own({"0_dance", "1_dance", "2_dance", "3_dance", "4_dance", "5_dance", "6_dance", "7_dance", "8_dance"});
  Click(Anchor::kCentre);
  Me().Hit(Key::T);
  game.Run(0.5f);
  Shoot("taunts");
  for (const Key key : {Key::Digit2, Key::Digit9}) {
    Me().Hit(key);
    EXPECT_TRUE(Controller().dancing && IsCaptured());
    EXPECT_EQ(Controller().currentWeapon, 0);
    Me().Hit(Key::W);
    EXPECT_TRUE(!Controller().dancing && MyHero().FPSMode);
    Me().Hit(Key::T);
  }
  Me().Hit(Key::T);
  EXPECT_FALSE(Me().Find("Taunts"));
}

}  // namespace
}  // namespace windup::test
