#pragma once

#include <string>

#include "heroes/character.h"
#include "heroes/character_controller_m.h"
#include "heroes/damage.h"

namespace windup {

// What sets one hero's or robot's template apart, before its controller's own parts.
struct FigureDesign {
  HeroId id;
  std::string model;          // in the bundle "heroes"; its weapons are named after it
  std::string motion;         // also names its sounds
  std::vector<float> ranges;  // of each weapon, as bots judge it
  CharacterConfig tuning;     // for when the title data has none
  DamageType damageType = kPlainDamage;
  bool isRobot = false;
};

// Builds what all figures share round a controller that is yet to be wired.
Character& BuildFigure(Object& root, const FigureDesign& design,
                       const std::function<CharacterControllerM&()>& addController);

template <class Controller>
Controller& BuildFigure(Object& root, const FigureDesign& design) {
  BuildFigure(root, design, [&]() -> CharacterControllerM& { return root.Add<Controller>(); });
  return *root.Get<Controller>();
}

// Makes a weapon the one that fires: its muzzles become the shot points and get their flashes.
void UseAsGun(CharacterControllerM& controller, int weapon);
// A melee box in front of the first-person eye, or of the third-person body.
Damage& AddFirstPersonMeleeBox(const Character& hero);
Damage& AddThirdPersonMeleeBox(const Character& hero);

}  // namespace windup
