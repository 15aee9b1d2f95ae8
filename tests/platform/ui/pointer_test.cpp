/*
 * Follows pointers from press to release over pads, buttons, lists and toggles. Hands plays
 * several fingers at once, told apart by number, and the tests check that a target keeps the
 * finger that pressed it and is let go exactly once. Clicks gather in the fixture's list, so a
 * test can also show that none came.
 */
#include <gtest/gtest-spi.h>

#include "platform/ui/canvas_test.h"

namespace windup::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Phase = PointerEvent::Phase;

// Each press adds one hold and each release takes it away, so a lost release leaves 1 and a
// doubled one -1.
class Pad : public PointerTarget {
 public:
  void OnPointerDown(const Pointer&) override { ++holds; }
  void OnPointerDrag(const Pointer& pointer) override { travel += pointer.delta; }
  void OnPointerUp(const Pointer&) override { --holds; }

  int holds = 0;
  Vec2 travel{0};
};

class Pointers : public CanvasTest {
 protected:
  Pad& AddPad(std::string name, Vec2 corner) { return AddBox(canvas, std::move(name), corner, Vec2(200)).Add<Pad>(); }

  // Twenty buttons, of which three show.
  ScrollList& AddList() {
    Object& view = AddBox(canvas, "List", {100, 200}, {200, 300});
    view.Get<Rect>()->clipsChildren = true;
    ScrollList& list = view.Add<ScrollList>();
    Object& content = view.AddChild("Content");
    // The content hangs from the top of the view and takes its height from its rows: 20 of 100
    // make 2000, in a view of 300.
    list.content = content.Add<Rect>().Place(Anchor::kTopLeft, Vec2(0), {200, 0});
    list.content->fitHeight = true;
    content.Add<Layout>(Layout::Kind::Column);
    for (int i = 0; i < 20; ++i) AddButton(content, fmt::format("Row {}", i), Vec2(0), {0, 100});
    return list;
  }
};

TEST_F(Pointers, EachFingerKeepsWhatItPressed) {
  Pad& stick = AddPad("Stick", {0, 0});
  Pad& fire = AddPad("Fire", {400, 0});
  AddButton(canvas, "Jump", {800, 0});
  hands.Press("Stick", 1);
  hands.Press("Fire", 2);
  // This carries the finger from the middle of Stick to above Fire, yet Stick still has to receive
  // the travel.
  hands.MoveBy({400, 0}, 1);
  hands.MoveBy({0, 30}, 2);
  hands.Tap("Jump");
  hands.Drag("Fire", {50, 0});  // a second finger on a held target counts for nothing
  EXPECT_EQ(glm::round(stick.travel), Vec2(400, 0));
  EXPECT_EQ(glm::round(fire.travel), Vec2(0, 30));
  EXPECT_THAT(clicks, ElementsAre("Jump"));

  hands.Lift(1);
  EXPECT_EQ(stick.holds, 0);
  EXPECT_EQ(fire.holds, 1);
}

TEST_F(Pointers, NothingSticks) {
  Pad& pad = AddPad("Pad", {0, 0});
  Button& button = AddButton(canvas, "Button", {400, 0});
  ControlGroup& group = canvas.Add<ControlGroup>();
  const std::function<void()> mishaps[] = {
      [&] { canvas.SetActive(false); },
      [&] { group.interactable = false; },
      [&] { pad.SetEnabled(false), button.interactable = false; },
      [&] { hands.Send(FocusLostEvent{}); },
  };
  for (const auto& mishap : mishaps) {
    hands.Press("Pad", 0);
    hands.Press("Button", 1);
    mishap();
    Step();
    // The release has to come while both fingers are still down.
    EXPECT_EQ(pad.holds, 0);
    EXPECT_FALSE(button.IsHeld());

    canvas.SetActive(true);
    pad.SetEnabled(true);
    group.interactable = button.interactable = true;
    hands.Lift(0);
    hands.Lift(1);
    // Lifting afterwards must not send a second release, which would make this -1.
    EXPECT_EQ(pad.holds, 0);
  }
  EXPECT_THAT(clicks, IsEmpty());

  hands.Press("Pad");
  Destroy(*pad.object);
  Step();
  // The finger still moves and lifts after its target is gone, which must reach nothing.
  hands.MoveBy({5, 5});
  hands.Lift();
}

TEST_F(Pointers, AClickNeedsAFreePointerThatLiftsOnAnUncoveredButton) {
  AddButton(canvas, "Button", {0, 0}).shortcut = Key::Escape;
  const auto click = [&] {
    // Sent directly, since Hands reports a covered button as a test failure. On a canvas of 1280
    // by 720 the point is about (38, 22), inside the button.
    for (Phase phase : {Phase::Down, Phase::Up}) hands.Send(PointerEvent{PointerEvent::kMouse, phase, Vec2(0.03f)});
  };
  // The press begins on the button but lifts outside it.
  hands.Drag("Button", {300, 0});
  Current<Input>().cursorCaptured = true;
  click();
  Current<Input>().cursorCaptured = false;

  Object& cover = NewObject("Cover");
  cover.Add<Canvas>(1);
  cover.Add<Rect>().blocksPointers = true;
  EXPECT_NONFATAL_FAILURE(hands.Press("Button"), "is covered by 'Cover'");
  click();
  // A cover stops the button's shortcut as well as the pointer.
  hands.Hit(Key::Escape);
  EXPECT_THAT(clicks, IsEmpty());

  // The group's setting overrules the rectangle's, so the cover lets both kinds of click through.
  cover.Add<ControlGroup>().blocksPointers = false;
  click();
  hands.Hit(Key::Escape);
  EXPECT_THAT(clicks, ElementsAre("Button", "Button"));
}

TEST_F(Pointers, AListTakesADragFromItsButtonsAndGlidesOn) {
  ScrollList& list = AddList();
  EXPECT_EQ(screen.HitAt({200, 150}), nullptr);  // a row lies there, clipped
  // A drag this short still counts as a click.
  hands.Drag("Row 1", {0, 6});
  EXPECT_THAT(clicks, ElementsAre("Row 1"));

  hands.Drag("Row 2", {0, 150});
  const float atRelease = list.Offset();
  EXPECT_GE(atRelease, 150);
  Run(2);
  EXPECT_GT(list.Offset(), atRelease + 50);
  EXPECT_EQ(clicks.size(), 1u);

  hands.Send(WheelEvent{Vec2(200, 300) / screen.Size(), -100});
  Run(1);
  // The wheel asks for far more than there is, and the list stops at its end: 2000 less 300.
  EXPECT_EQ(list.Offset(), 1700);
  // Row 4 is now far above the view, so it has to be scrolled back before it can be tapped.
  hands.Tap("Row 4");
  EXPECT_EQ(clicks.back(), "Row 4");

  // Counting up works because destroyed children keep their places until the step.
  for (int i = 2; i < 20; ++i) Destroy(list.content->object->Child(i));
  Step();
  // Two rows of 100 no longer fill the view of 300, so there is nothing left to scroll.
  EXPECT_EQ(list.Offset(), 0);
}

TEST_F(Pointers, OneToggleOfAGroupIsOn) {
  ToggleGroup& group = canvas.Add<ToggleGroup>();
  std::string changes;
  for (const std::string name : {"A", "B"}) {
    Toggle& toggle = AddBox(canvas, name, {canvas.ChildCount() * 100, 0}, Vec2(100)).Add<Toggle>();
    toggle.group = group;
    toggle.onChanged.Connect(&toggle, [&changes, name](bool on) { changes += name + (on ? "+" : "-"); });
  }
  for (const char* name : {"A", "A", "B"}) hands.Tap(name);
  // The second tap on A changes nothing, as the group keeps one toggle on. Tapping B turns A off
  // first and then B on.
  EXPECT_EQ(changes, "A+A-B+");
}

}  // namespace
}  // namespace windup::test
