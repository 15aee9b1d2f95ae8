/*
 * Turns SDL events into the events of an `Input`, and carries that object's wishes back to SDL.
 * `Handle` sorts an event by type and pushes what it means; `ApplyRequests` compares the wishes
 * for capture and typing with `captured` and `typing`, which hold what SDL was last told. Places
 * in the window go out as fractions with y upward, whereas SDL counts y downward. `fingers` ties a
 * touch to a small pointer id until it lifts or the focus is lost.
 */
#include "platform/input/window_input.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

namespace windup {
namespace {

using Phase = PointerEvent::Phase;

// Marks a free place in `fingers`, so that a finger that lifts does not shift the ids of the
// others.
constexpr std::int64_t kNoFinger = std::numeric_limits<std::int64_t>::min();

// clang-format off
constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_SPACE, Key::Space},         {SDL_SCANCODE_RETURN, Key::Enter},   {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},       {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_DELETE, Key::Delete},  {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},             {SDL_SCANCODE_LEFT, Key::Left},      {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},               {SDL_SCANCODE_DOWN, Key::Down},      {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},        {SDL_SCANCODE_LCTRL, Key::Control},  {SDL_SCANCODE_RCTRL, Key::Control},
    {SDL_SCANCODE_LALT, Key::Alt},            {SDL_SCANCODE_RALT, Key::Alt}};
// clang-format on

Key KeyOf(SDL_Scancode code) {
  // Letters and digits run in the same order in both lists.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0) {
    // SDL puts 0 after 9, and `Key` must do the same: SDL_SCANCODE_C gives Key::A + 2, and
    // SDL_SCANCODE_1 gives Key::A + 26.
    return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
  }
  for (const auto& [named, key] : kNamedKeys) {
    if (named == code) return key;
  }
  return Key::None;
}

Key KeyOfButton(Uint8 button) {
  if (button == SDL_BUTTON_LEFT) return Key::MouseLeft;
  if (button == SDL_BUTTON_RIGHT) return Key::MouseRight;
  return button == SDL_BUTTON_MIDDLE ? Key::MouseMiddle : Key::None;
}

// A laptop's touch pad reports fingers too, but it moves the mouse.
bool IsTouchPad(SDL_TouchID device) {
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
    if (SDL_GetTouchDevice(i) == device) return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
  }
  // A device that is not listed counts as a touch screen, so its fingers are kept.
  return false;
}

}  // namespace

WindowInput::WindowInput(SDL_Window* window, Input& input) : window(window), input(input) {
  // A finger must not count a second time as the mouse, nor the mouse as a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Otherwise the click that gives the window focus would not arrive as a button event.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL may begin with text input on, while `typing` begins as false.
  SDL_StopTextInput();
}

void WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event);
    case SDL_TEXTINPUT: return input.Push(TextEvent{event.text.text});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleMouseButton(event);
    case SDL_MOUSEMOTION:
      input.Push(MouseMoveEvent{Vec2(event.motion.xrel, -event.motion.yrel)});
      return input.Push(PointerEvent{PointerEvent::kMouse, Phase::Move, ToFraction(event.motion.x, event.motion.y)});
    case SDL_MOUSEWHEEL:
      return input.Push(WheelEvent{ToFraction(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
    case SDL_FINGERDOWN: return HandleFinger(event, Phase::Down);
    case SDL_FINGERMOTION: return HandleFinger(event, Phase::Move);
    case SDL_FINGERUP: return HandleFinger(event, Phase::Up);
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
      [[fallthrough]];
    // The lifts of these fingers may never arrive, so their places are given up; a later motion of
    // one finds no place and is dropped.
    case SDL_APP_WILLENTERBACKGROUND: fingers.clear(); return input.Push(FocusLostEvent{});
  }
}

void WindowInput::HandleKey(const SDL_Event& event) {
  const bool down = event.type == SDL_KEYDOWN;
  // Goes by the symbol and not the scancode, so that the shortcut follows the keyboard's layout.
  // The press becomes text alone, but the release still goes out as a key.
  if (down && typing && event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) return Paste();
  input.Push(KeyEvent{KeyOf(event.key.keysym.scancode), down});
}

void WindowInput::Paste() {
  char* text = SDL_GetClipboardText();
  if (text) input.Push(TextEvent{text});
  SDL_free(text);
}

void WindowInput::HandleMouseButton(const SDL_Event& event) {
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  input.Push(KeyEvent{KeyOfButton(event.button.button), down});
  // Each button goes out as a key, but only the left one also acts as a pointer.
  if (event.button.button != SDL_BUTTON_LEFT) return;
  input.Push(
      PointerEvent{PointerEvent::kMouse, down ? Phase::Down : Phase::Up, ToFraction(event.button.x, event.button.y)});
}

void WindowInput::HandleFinger(const SDL_Event& event, Phase phase) {
  if (IsTouchPad(event.tfinger.touchId)) return;

  auto slot = std::ranges::find(fingers, event.tfinger.fingerId);
  if (slot == fingers.end()) {
    if (phase != Phase::Down) return;
    // The first free place is used again: if fingers 7 and 9 have ids 0 and 1 and 7 lifts, 9 keeps
    // id 1 and the next finger gets 0.
    slot = std::ranges::find(fingers, kNoFinger);
    if (slot == fingers.end()) slot = fingers.insert(slot, kNoFinger);
  }
  *slot = phase == Phase::Up ? kNoFinger : event.tfinger.fingerId;
  // SDL already gives fingers as fractions of the window, so only y is turned over.
  input.Push(PointerEvent{static_cast<int>(slot - fingers.begin()), phase, {event.tfinger.x, 1 - event.tfinger.y}});
}

void WindowInput::ApplyRequests() {
  if (captured != input.cursorCaptured) {
    captured = input.cursorCaptured;
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
  }
  SDL_ShowCursor(input.cursorVisible ? SDL_ENABLE : SDL_DISABLE);

  if (typing == input.typing.has_value()) return;
  typing = !typing;
  if (!typing) return SDL_StopTextInput();
  // The field's upper edge, `max.y`, becomes the top of the rectangle: in a window of 800 by 600,
  // a field from (0.25, 0.125) to (0.75, 0.25) has its corner at (200, 450) and a size of 400 by
  // 75.
  const glm::ivec2 corner = Vec2(input.typing->min.x, 1 - input.typing->max.y) * WindowSize();
  const glm::ivec2 size = (input.typing->max - input.typing->min) * WindowSize();
  const SDL_Rect field{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&field);
  SDL_StartTextInput();
}

Vec2 WindowInput::WindowSize() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  // At least 1 each way, because `ToFraction` divides by it.
  return glm::max(size, 1);
}

Vec2 WindowInput::ToFraction(int x, int y) const {
  const Vec2 fraction = Vec2(x, y) / WindowSize();
  return {fraction.x, 1 - fraction.y};
}

}  // namespace windup
