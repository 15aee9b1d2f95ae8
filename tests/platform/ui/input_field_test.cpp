/*
 * Drives two text fields, Name above Password, as a player would with keys, text events and
 * presses. The tests follow the edited value, the way focus passes between fields, and whether a
 * key reaches the field or the game's movement. Each field shows its value through a Text on its
 * own box.
 */
#include "platform/ui/canvas_test.h"

namespace windup::test {
namespace {

class Fields : public CanvasTest {
 protected:
  InputField& AddField(std::string label, float y) {
    Object& box = AddBox(canvas, std::move(label), {0, y}, {400, 60});
    InputField& field = box.Add<InputField>();
    field.label = box.Add<Text>();
    field.label->scrolls = true;
    return field;
  }

  Input& input = Current<Input>();
  InputField& name = AddField("Name", 300);
  InputField& password = AddField("Password", 200);
};

TEST_F(Fields, EditWholeCharactersWithinTheirLimits) {
  name.maxLength = 6;
  hands.Type("Name", "aß\n€😀");
  hands.Hit(Key::Left);
  hands.Hit(Key::Backspace);
  // The line break was dropped and Backspace took the euro sign, which leaves three characters.
  // Only three of the six digits fit, and they go in before the emoji.
  hands.Send(TextEvent{"123456"});
  EXPECT_EQ(name.Value(), "aß123😀");
  hands.Hit(Key::Home);
  // With the caret at the start Backspace has nothing to remove, so only Delete takes a character.
  hands.Hit(Key::Backspace);
  hands.Hit(Key::Delete);
  EXPECT_EQ(name.Value(), "ß123😀");

  // A press right of the text puts the caret at its end.
  hands.PressAt({390, 330});
  hands.Lift();
  hands.Send(TextEvent{"!"});
  EXPECT_EQ(name.Value(), "ß123😀!");

  name.digitsOnly = true;
  hands.Type("Name", "-1x0");
  EXPECT_EQ(name.Value(), "10");
}

TEST_F(Fields, AFormIsFilledInFromTheKeyboard) {
  AddField("Hidden", 100).object->SetActive(false);
  password.masked = true;
  password.submitButton = AddButton(canvas, "Login", {600, 0});
  hands.Type("Name", "ann");
  hands.Hit(Key::Enter);
  hands.Send(TextEvent{"pw€"});
  // One dot for each character, not for each of the five bytes.
  EXPECT_EQ(hands.Read("Password"), "•••");
  EXPECT_EQ(password.Value(), "pw€");

  // Tab goes from the last active field round to the first, passing over the hidden one.
  hands.Hit(Key::Tab);
  EXPECT_TRUE(name.IsFocused());
  hands.Hit(Key::Tab);
  hands.Hit(Key::Enter);
  EXPECT_THAT(clicks, testing::ElementsAre("Login"));
}

TEST_F(Fields, KeepTheKeyboardFromTheGameOnlyWhileInUse) {
  Object& cover = AddBox(canvas, "Cover", {0, 0}, {500, 500});
  // Ways for a field to lose the keyboard. Destroying it comes last, since each round begins by
  // tapping it.
  const std::function<void()> endings[] = {
      [&] { hands.Hit(Key::Escape); },
      [&] {
        hands.PressAt({900, 600}), hands.Lift();
      },
      [&] { cover.Get<Rect>()->blocksPointers = true; },
      [&] { Destroy(*name.object); },
  };
  for (const auto& end : endings) {
    cover.Get<Rect>()->blocksPointers = false;
    hands.Tap("Name");
    hands.Send(KeyEvent{Key::W, true});
    EXPECT_TRUE(input.typing);
    EXPECT_EQ(input.MoveAxes(), Vec2(0));

    end();
    Step();
    hands.Send(KeyEvent{Key::W, true});
    EXPECT_FALSE(input.typing);
    EXPECT_EQ(input.MoveAxes(), Vec2(0, 1));
    // Lets go of the key so that the next round doesn't begin with movement.
    hands.Send(KeyEvent{Key::W, false});
  }
}

}  // namespace
}  // namespace windup::test
