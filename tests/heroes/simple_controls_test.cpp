/*
 * Drives small control components in a bare world, without a match: touch sticks, a keyboard
 * walker, the cursor lock and the timed pickup. The fixture supplies a canvas and simulated hands;
 * a test wires a component's fields by hand, sends input or runs the clock, and reads the
 * resulting state.
 */
#include "content/ui/kit.h"
#include "heroes/controls/touch_joystick.h"
#include "heroes/extras/item_pick_up.h"
#include "heroes/extras/scene_utilities.h"
#include "heroes/extras/simple_movers.h"
#include "platform/physics/character_mover.h"
#include "platform/physics/rigid_body.h"
#include "support/hands.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

struct SimpleControls : WorldTest {
  // The name given here is the one by which the hands find the stick. The area serves both as the
  // touch target and as the background image that takes the drag colour.
  TouchJoystick& AddStick(std::string name, Vec2 corner) {
    const ui::Node area = ui::AddImage(canvas, std::move(name)).Size(200).At(corner);
    area->Add<ControlGroup>();
    TouchJoystick& stick = area->Add<TouchJoystick>();
    stick.stick = ui::AddBox(area, "Knob").Size(50);
    stick.imgBgr = area;
    return stick;
  }

  const ui::Node canvas = ui::NewCanvas("Screen");
  Hands hands{runtime, [this] { Step(); }};
};

TEST_F(SimpleControls, TwoSticksDriveAndFire) {
  Object& toy = NewObject("Toy");
  toy.Add<Collider>(SphereShape{});
  Movement& movement = toy.Add<Movement>();
  movement.body = toy.Add<RigidBody>();
  // Without gravity the velocity comes from the stick alone and can be compared with a purely
  // forward one.
  movement.body->useGravity = false;
  movement.gun = toy.AddChild("Gun", kUp * 3.f);
  movement.moveJoystick = AddStick("Drive", Anchor::kBottomLeft);
  TouchJoystick& aim = AddStick("Aim", Anchor::kBottomRight);
  movement.aimJoystick = aim;
  aim.isRota = true;
  aim.dragColor = ui::kGoldInk;
  int shots = 0;
  // The builder runs for each bullet made, so counting its runs counts the shots.
  movement.bullet = {"Bullet", [&shots](Object& root) { root.Add<RigidBody>(), ++shots; }};
  Step();

  hands.Press("Drive", 0);
  hands.MoveBy({0, 100}, 0);
  // Pointer 0 stays down on the other stick, so both are worked at once. This press lands 20 units
  // right of the stick's centre, and the drag of 42 brings the knob to 62.
  hands.PressAt({1200, 100}, 1);
  hands.MoveBy({42, 0}, 1);
  Run(0.9f);
  EXPECT_THAT(movement.body->velocity, IsNear(kForward * 5.f, 0.01f));
  EXPECT_THAT(movement.gun->Forward(), IsNear(kRight, 0.01f));
  EXPECT_EQ(shots, 4);
  EXPECT_EQ(aim.imgBgr->color, ui::kGoldInk) << "the rotation stick stayed put, so its knob is 62 units out";

  // Both fingers are still down here, so disabling the stick must drop a press in progress as well
  // as refuse new ones.
  aim.Enable(false);
  Run(0.1f);
  EXPECT_FALSE(aim.IsPressed() || hands.CanPress("Aim"));
}

TEST_F(SimpleControls, TheKeyboardWalkerJumpsHalfItsNominalHeight) {
  constexpr Layer kFloor = 1;
  // The box is 1 tall and centred at -0.5, which puts the walking surface at height 0.
  Object& floor = NewObject("Floor", kDown * 0.5f);
  floor.SetLayer(kFloor);
  floor.Add<Collider>(BoxShape{{100, 1, 100}});
  Object& toy = NewObject("Toy");
  PlayerMoment& walker = toy.Add<PlayerMoment>();
  walker.controller = toy.Add<CharacterMover>(0.5f, 2);
  walker.groundCheck = toy;
  walker.groundMask = MaskOf(kFloor);

  hands.Send(KeyEvent{Key::D, true});
  hands.Hit(Key::Space);
  Run(0.66f);
  EXPECT_THAT(toy.Position(), IsNear(Vec3(8.6f, 5, 0), 0.4f));
}

TEST_F(SimpleControls, TheCursorLockHoldsAgainstOthers) {
  canvas->Add<CursorLockHide>();
  Step();
  // Stands for other code that releases the cursor; the component has one step to take it back.
  Current<Input>().cursorCaptured = false;
  Step();
  EXPECT_TRUE(Current<Input>().cursorCaptured && !Current<Input>().cursorVisible);
}

TEST_F(SimpleControls, APickupThatTakesTooLongIsGivenUp) {
  ItemPickUp& pickup = canvas->Add<ItemPickUp>();
  pickup.cicle = ui::AddImage(canvas, "Circle");
  pickup.cicleFill = pickup.cicle->Get<Image>();
  // The flag and the routine are started by hand, as no item is involved. The circle must still
  // show at 1.9 seconds and be gone at 2.1, so the time limit lies between them.
  pickup.pickuping = true;
  pickup.StartRoutine(pickup.StartCheck());
  Run(1.9f);
  EXPECT_TRUE(pickup.cicle->IsActive());
  Run(0.2f);
  EXPECT_FALSE(pickup.cicle->IsActive() || pickup.pickuping);
}

}  // namespace
}  // namespace windup::test
