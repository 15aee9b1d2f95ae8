/*
 * Gives the UI tests a canvas, a screen and Hands, which act as the player. Tests build boxes and
 * buttons on the canvas, let `hands` press and type, then read `clicks` or the sides of an object.
 * Hands steps the world through the callback it is given.
 */
#pragma once

#include "platform/ui/screen.h"
#include "platform/ui/ui.h"
#include "support/hands.h"
#include "support/world_test.h"

namespace windup::test {

class CanvasTest : public WorldTest {
 protected:
  CanvasTest() { canvas.Add<Canvas>(); }

  // Placed by its bottom left corner.
  static Object& AddBox(Object& parent, std::string name, Vec2 corner, Vec2 size) {
    Object& box = parent.AddChild(std::move(name));
    box.Add<Rect>().Place(Anchor::kBottomLeft, corner, size);
    return box;
  }

  // Its clicks are noted in `clicks`.
  Button& AddButton(Object& parent, std::string name, Vec2 corner, Vec2 size = Vec2(100)) {
    Button& button = AddBox(parent, name, corner, size).Add<Button>();
    // The handler keeps its own copy of the name, which is why AddBox above is given a copy too.
    button.onClick.Connect(&button, [this, name] { clicks.push_back(name); });
    return button;
  }

  // Left, bottom, right and top, rounded.
  static std::array<int, 4> SidesOf(const Object& object) {
    const Area bounds = PlacementOf(object).Bounds();
    const glm::ivec4 sides = glm::round(Vec4(bounds.min, bounds.max));
    return {sides.x, sides.y, sides.z, sides.w};
  }

  Object& canvas = NewObject("Canvas");
  Screen& screen = Current<Screen>();
  Hands hands{runtime, [this] { Step(); }};
  std::vector<std::string> clicks;
};

}  // namespace windup::test
