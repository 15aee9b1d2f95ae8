#pragma once

#include <array>

#include "content/ui/node.h"
#include "frontend/home/hero_figures.h"
#include "frontend/home/hero_shop.h"

namespace windup {

// The order in which screens list the classes: attack, defence, support.
inline constexpr std::array<HeroId, kHeroCount> kClassOrder = {kScout,    kSoldier, kPyro,   kDovadar, kHeavy,
                                                               kEngineer, kMedic,   kSniper, kSpy};

HeroShop& AddHeroShop(Object& object, HeroId hero);
// Three rows, for a column.
HeroFigures& AddHeroFigures(ui::Node parent);

}  // namespace windup
