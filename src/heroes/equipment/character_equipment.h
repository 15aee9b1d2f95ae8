#pragma once

#include <array>
#include <string>

#include "heroes/hero_equipments.h"
#include "platform/world/engine.h"
#include "protocol/backend/records.h"

namespace windup {

class AlignBones;
class Animator;
class CharacterStat;

// Puts catalog items on one hero's model, in a match or on the home screen's stand.
//
// A replacement weapon is worn like a sleeve: the built-in one stays, unseen, and carries it. So the muzzle, its flash,
// the moving parts and whatever shows or hides the weapon in hand know nothing of items.
class CharacterEquipment : public Component {
 public:
  // Does nothing for an item that is unknown, does not fit this hero or cannot be worn.
  void Equip(const std::string& itemID, int team);
  void EquipItem(const std::string& itemID, int team, int slot);
  void EquipWeapon(const std::string& itemID, int team, int slot);
  // 0 to 5 are the item slots, 6 and 7 the weapons.
  void UnEquip(int index);
  // What is worn in the item slots; the weapons stay.
  void SetItemsShown(bool shown);

  // On the stand

  void CheckOnOpenShop();
  void OnBackShop();
  // Takes off what was only tried on, from the item slots.
  void CheckBoughtAndUnEquipt();

  // The template

  std::string hearoName;
  Ref<CharacterStat> characterStat;
  std::array<Ref<Object>, kItemSlotCount> defaultSlots;  // each optional; shown while its slot is empty
  PerWeapon<Ref<Object>> defaultWeaponTPS;
  PerWeapon<Ref<Object>> defaultWeaponFPS;  // optional
  std::string itemMotion;                   // keeps the loose parts of items moving
  bool isShop = false;                      // the model on the stand
  Ref<Animator> animator;                   // of that model

  // What is worn

  std::array<std::string, kItemSlotCount> slotItemID;
  PerWeapon<std::string> weapons;
  int currWeapon = 0;  // in the hand of the model on the stand

 private:
  const protocol::CatalogItem* FindFitting(const std::string& itemID) const;
  void TakeOffItem(int slot);
  void TakeOffWeapon(int slot);
  void HoldWeapon(int slot);

  std::array<Ref<AlignBones>, kItemSlotCount> slots;
  PerWeapon<Ref<AlignBones>> weaponTPS;
  PerWeapon<Ref<AlignBones>> weaponFPS;
};

}  // namespace windup
