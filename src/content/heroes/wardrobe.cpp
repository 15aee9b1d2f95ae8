/*
 * Fits a hero's body with mount points, built-in clothes and weapons, both for play and for the
 * preview on the home screen. AddEquipment must run before AddTauntProp, which hangs its prop on
 * the bone set there, and before the preview picks its weapon.
 */
#include "content/heroes/wardrobe.h"

#include "content/heroes/asset_names.h"
#include "heroes/character_stat.h"
#include "heroes/equipment/item_rules.h"
#include "heroes/visuals/animator_helper.h"
#include "heroes/visuals/class_team_material.h"
#include "platform/animation/animator.h"
#include "platform/render/add_model.h"

namespace windup {

CharacterEquipment& AddEquipment(CharacterStat& stat, Object& body, const std::string& heroName,
                                 const std::vector<std::string>& weaponModels) {
  stat.bone = body.Require("root");
  stat.helmetPos = body.Require("hat");

  CharacterEquipment& equipment = stat.object->Add<CharacterEquipment>();
  equipment.hearoName = heroName;
  equipment.characterStat = stat;
  equipment.itemMotion = "motion/worn";
  // Found with Find, not Require as for the bones, so a body need not have these parts.
  equipment.defaultSlots[kHatSlot] = body.Find("default_hat");
  equipment.defaultSlots[kFaceSlot] = body.Find("default_face");
  equipment.defaultSlots[kBackSlot] = body.Find("default_back");
  Object& grip = body.Require("grip");
  for (std::size_t slot = 0; slot < weaponModels.size(); ++slot) {
    // The call to at() checks the slot, so more models than weapon slots fail here and the plain
    // index below stays in range.
    equipment.defaultWeaponTPS.at(slot) = AddModel(grip, weaponModels[slot]);
    equipment.defaultWeaponTPS[slot]->SetActive(slot == 0);
  }
  return equipment;
}

CharacterEquipment& AddHeroPreview(Object& stand, HeroId hero) {
  const std::string name = AssetNameOf(hero);
  const std::string stem = "heroes/" + name;
  Object& body = AddModel(stand, stem + "_fine");
  CharacterStat& stat = body.Add<CharacterStat>();
  // The stat sits on the body itself, so the equipment lands on that same object. The order of the
  // two models fixes the slots: weapon 0 is the one shown.
  CharacterEquipment& equipment =
      AddEquipment(stat, body, kHeroNamesById[hero], {stem + "_weapon_0_fine", stem + "_weapon_1_fine"});
  equipment.isShop = true;
  equipment.animator = body.Add<Animator>("motion/" + name);
  stat.weapon = equipment.defaultWeaponTPS[0];
  stat.classTeamMaterial = body.Add<ClassTeamMaterial>();
  if (hero == kEngineer) AddTauntProp(stat);
  body.Add<AnimatorHelper>().characterStat = stat;
  return equipment;
}

void AddTauntProp(CharacterStat& stat) {
  stat.tauntProp = AddModel(*stat.bone, "props/toolbox");
  // Hidden from the start, so the toolbox stays out of sight until something activates it.
  stat.tauntProp->SetActive(false);
}

}  // namespace windup
