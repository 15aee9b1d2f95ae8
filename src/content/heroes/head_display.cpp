/*
 * Hangs a canvas on the hero as a child, so that it moves along, and hands the controller
 * references to the parts that it drives.
 */
#include "content/heroes/head_display.h"

#include "content/ui/kit.h"

namespace windup {

UIOnHealthController& AddHeadDisplay(Object& hero, float height) {
  Object& root = hero.AddChild("HeadDisplay", kUp * height);
  root.SetLayer(kDefaultLayer);
  root.Add<Canvas>().worldSize = {600, 160};
  UIOnHealthController& display = root.Add<UIOnHealthController>();
  display.uiLook = root;

  const ui::Node call = ui::AddImage(root, "MedicCall", ui::ButtonPlate(ui::kCream, Plate::kRound)).Size(120).Pop();
  display.fillHealth =
      ui::AddIcon(call, "Cross", "health", 78).At(Anchor::kCentre, {0, 3}).Play(Flourish::Kind::Wiggle);
  // The title starts empty and hidden, so nothing but the call can show until a name is set.
  display.txtName = ui::AddTitle(root, "Name", "", 64).Fill().Hidden();
  return display;
}

}  // namespace windup
