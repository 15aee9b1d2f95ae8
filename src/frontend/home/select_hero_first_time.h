#pragma once

#include <vector>

#include "frontend/home/hero_figures.h"
#include "frontend/home/hero_shop.h"
#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// Introduces the classes to a newcomer. It stores nothing and changes no hero.
class SelectHeroFirstTime : public Component {
 public:
  void OnStart() override;

  void _Select(int idSelected);
  void _OK() { object->SetActive(false); }

  std::vector<Ref<Object>> boderSelect;  // by hero id, as is the next
  std::vector<Ref<HeroShop>> heroShops;
  Ref<Text> txtName;
  Ref<Text> txtDescription;
  Ref<HeroFigures> figures;

 private:
  void HideBorders();
};

}  // namespace windup
