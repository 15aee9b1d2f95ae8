/*
 * Feeds SDL events straight into the window's input handler and checks the state that the game
 * reads after the next step. Events sent before one Step belong to the same frame, so a test can
 * put a press and its release together.
 */
#include "platform/input/input.h"

#include <SDL2/SDL_events.h>

#include "platform/input/window_input.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

class Inputs : public WorldTest {
 protected:
  void SendKey(Uint32 type, SDL_Scancode code) { window.Handle({.key = {.type = type, .keysym = {code}}}); }
  void SendFinger(Uint32 type, SDL_FingerID finger) {
    window.Handle({.tfinger = {.type = type, .fingerId = finger, .x = 0.5f, .y = 0.25f}});
  }

  Input& input = Current<Input>();
  WindowInput window{nullptr, input};
};

TEST_F(Inputs, APressCountsOnceAndLosingTheFocusLetsGo) {
  SendKey(SDL_KEYDOWN, SDL_SCANCODE_A);
  SendKey(SDL_KEYDOWN, SDL_SCANCODE_UP);
  SendKey(SDL_KEYDOWN, SDL_SCANCODE_0);
  // Down and up within one frame count as pressed and released, but not as held.
  SendKey(SDL_KEYUP, SDL_SCANCODE_0);
  Step();
  EXPECT_EQ(input.MoveAxes(), Vec2(-1, 1));
  EXPECT_TRUE(input.WasPressed(Key::Digit0) && input.WasReleased(Key::Digit0) && !input.IsHeld(Key::Digit0));

  // A second key-down without a key-up, as key repeat sends, is no new press.
  SendKey(SDL_KEYDOWN, SDL_SCANCODE_A);
  Step();
  EXPECT_TRUE(input.IsHeld(Key::A) && !input.WasPressed(Key::A));

  window.Handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  Step();
  EXPECT_TRUE(input.WasReleased(Key::A));
  EXPECT_EQ(input.MoveAxes(), Vec2(0));
}

TEST_F(Inputs, FingersKeepTheirPointersWhileOthersComeAndGo) {
  SendFinger(SDL_FINGERMOTION, 5);  // never went down
  SendFinger(SDL_FINGERDOWN, -1);
  SendFinger(SDL_FINGERDOWN, 1LL << 40);
  // Lifting finger -1 frees pointer 0, which finger 7 then takes, while the other finger stays
  // pointer 1. The motion of finger 5 yields no event, which leaves 0, 1, 0, 1, 0.
  SendFinger(SDL_FINGERUP, -1);
  SendFinger(SDL_FINGERMOTION, 1LL << 40);
  SendFinger(SDL_FINGERDOWN, 7);
  Step();

  std::vector<int> ids;
  for (const InputEvent& event : input.Events()) ids.push_back(std::get<PointerEvent>(event).id);
  EXPECT_THAT(ids, testing::ElementsAre(0, 1, 0, 1, 0));
  // The y axis is flipped: 0.25 from SDL becomes 0.75.
  EXPECT_EQ(std::get<PointerEvent>(input.Events().back()).position, Vec2(0.5f, 0.75f));
}

}  // namespace
}  // namespace windup::test
