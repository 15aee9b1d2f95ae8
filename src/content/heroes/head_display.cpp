#include "content/heroes/head_display.h"

#include "platform/ui/ui.h"

namespace windup {

UIOnHealthController& AddHeadDisplay(Object& hero, float height) {
  Object& root = hero.AddChild("HeadDisplay", kUp * height);
  root.SetLayer(kDefaultLayer);
  root.Add<Canvas>().worldSize = {600, 140};
  UIOnHealthController& display = root.Add<UIOnHealthController>();
  display.uiLook = root;

  Object& call = root.AddChild("MedicCall");
  call.Add<Rect>().Place(Anchor::kCentre, {0, 0}, {130, 130});
  display.fillHealth = call.AddChild("Heart").Add<Image>(Sprite("ui/heart"));

  Text& name = root.AddChild("Name").Add<Text>();
  name.size = 70;
  name.outline = 6;
  name.object->SetActive(false);
  display.txtName = name;
  return display;
}

}  // namespace windup
