/*
 * Looks a class up by name in the shared character list and writes three of its values as text,
 * each with a bar scaled against the highest value in that list.
 */
#include "frontend/home/hero_figures.h"

#include <algorithm>

#include "core/state/game_manager_all.h"
#include "core/text.h"

namespace windup {
namespace {

template <class Value>
void ShowFigure(const HeroFigures::Figure& figure, const CharacterConfig* hero, Value CharacterConfig::*field) {
  // Starting at 1 keeps the divisor above zero for an empty list or values that are all 0. A value
  // of 150 against a best of 200 fills 0.75 of the bar.
  float best = 1;
  for (const CharacterConfig& other : GameManagerAll::instan->listCharacters.characterConfigs) {
    best = std::max<float>(best, other.*field);
  }
  figure.number->text = hero ? WholeNumberText(hero->*field) : "-";
  figure.bar->fillAmount = hero ? hero->*field / best : 0;
}

}  // namespace

void HeroFigures::Show(std::string_view heroName) {
  const CharacterConfig* hero = GameManagerAll::instan->listCharacters.Find(heroName);
  ShowFigure(speed, hero, &CharacterConfig::speed);
  ShowFigure(health, hero, &CharacterConfig::maxHealth);
  ShowFigure(damage, hero, &CharacterConfig::damage);
}

}  // namespace windup
