#include "frontend/home/class_select_togle.h"

#include "frontend/home/home_manager.h"

namespace windup {

void ClassSelectTogle::OnCreate() {
  heroShop = object->Get<HeroShop>();
  toggle = object->Get<Toggle>();
  toggle->onChanged.Connect(this, &ClassSelectTogle::OnSelect);
}

// It follows the stand, whose hero the shop may have changed since the toggle was last seen.
void ClassSelectTogle::OnEnable() {
  classOn->sprite = classTeams[HomeManager::TeamShown()];
  const bool onStand = heroShop->id == HomeManager::instan->heroShowIndex;
  if (onStand && toggle->IsOn()) heroShop->Select();
  toggle->SetOn(onStand);
}

void ClassSelectTogle::OnSelect(bool state) {
  bgr->SetEnabled(!state);
  txtIndex->color = colorIndex[state];
  if (state) heroShop->Select();
}

}  // namespace windup
