/*
 * Draws small keyboard keys with a name on them and ties a key to a button, so that the key shown
 * and the key that works come from the same value.
 */
#include "content/hud/key_cap.h"

#include <stdexcept>

#include "platform/world/device.h"
#include "platform/world/runtime.h"

namespace windup::ui {
namespace {

constexpr Plate kKeyPlate{.radius = 7,
                          .top = kCream.light,
                          .bottom = kCream.face,
                          .rim = kNight,
                          .rimWidth = 2,
                          .lip = kCream.lip,
                          .lipHeight = 3};

// Relies on the order of the Key enum: A to Z in sequence, then Digit1 up to Digit0 with the zero
// last. Digit1 gives (0 + 1) % 10 = 1 and Digit0 gives (9 + 1) % 10 = 0. Any other key needs a
// case of its own, or it throws.
std::string NameOf(Key key) {
  const auto after = [key](Key first) { return static_cast<int>(key) - static_cast<int>(first); };
  if (key >= Key::A && key <= Key::Z) return {static_cast<char>('A' + after(Key::A))};
  if (key >= Key::Digit1 && key <= Key::Digit0) return std::to_string((after(Key::Digit1) + 1) % 10);
  switch (key) {
    case Key::Space: return "Space";
    case Key::Enter: return "Enter";
    case Key::Escape: return "Esc";
    case Key::Tab: return "Tab";
    case Key::MouseLeft: return "Click";
    case Key::MouseRight: return "Right click";
    default: throw std::logic_error("a button has a key without a name");
  }
}

}  // namespace

Node AddKeyCap(Node parent, std::string name) {
  // The width follows the name, from "A" to "Right click"; the 3 at the bottom keeps the name
  // above the plate's lip.
  const Node cap = AddImage(parent, "Key", kKeyPlate).Size(0, 26).FitWidth().Row().Pad({8, 0, 8, 3});
  AddHeading(cap, "Name", std::move(name), 15);
  return cap;
}

// The shortcut is bound with or without a touch screen. NameOf runs only without one, so a key
// that has no name fails there alone.
Node WithKey(Node button, Key key) {
  if (!Current<Device>().touchScreen) AddKeyCap(button, NameOf(key)).CentredAt(Anchor::kBottom).Floating();
  return button.Shortcut(key);
}

}  // namespace windup::ui
