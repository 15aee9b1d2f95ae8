/*
 * Marks one class at a time and shows its name, description and figures, which stay hidden until
 * the first choice.
 */
#include "frontend/home/select_hero_first_time.h"

namespace windup {

void SelectHeroFirstTime::OnStart() {
  HideBorders();
  figures->object->SetActive(false);
}

void SelectHeroFirstTime::_Select(int idSelected) {
  // The lookup comes first, so an id outside heroShops throws before anything changes.
  const HeroShop& hero = *heroShops.at(idSelected);
  HideBorders();
  boderSelect[idSelected]->SetActive(true);
  txtName->text = hero.nameHero;
  txtDescription->text = hero.description;
  figures->object->SetActive(true);
  figures->Show(hero.nameHero);
}

void SelectHeroFirstTime::HideBorders() {
  for (const Ref<Object>& border : boderSelect) border->SetActive(false);
}

}  // namespace windup
