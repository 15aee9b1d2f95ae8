#pragma once

#include "heroes/equipment/character_equipment.h"
#include "heroes/hero_id.h"

namespace windup {

// Readies `body`, a hero's model, for items: marks where they go and puts the built-in weapons into its hand, weapon 0
// shown. The equipment is added to the object of `stat`. `weaponModels` are asset paths.
CharacterEquipment& AddEquipment(CharacterStat& stat, Object& body, const std::string& heroName,
                                 const std::vector<std::string>& weaponModels);

// Adds a hero for the home screen's stand as one child of `stand`: the close-up model with an `Animator`, an
// `AnimatorHelper`, a `CharacterStat` (with `weapon`, `classTeamMaterial` and the Engineer's hidden `tauntProp`) and
// the equipment, all on that child.
CharacterEquipment& AddHeroPreview(Object& stand, HeroId hero);

// The Engineer's toolbox, hidden.
void AddTauntProp(CharacterStat& stat);

}  // namespace windup
