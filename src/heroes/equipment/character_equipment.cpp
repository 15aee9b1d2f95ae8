/*
 * Puts on an item only after checking that it is known, fits the hero and has a model, so that a
 * refused item leaves the outfit as it was. Whatever held the slot comes off first. Items hang on
 * the hero's skeleton or helmet point, while weapon models hang on the built-in weapons, whose
 * meshes are hidden meanwhile. The worn component and the item's ID are set and cleared together
 * for each slot.
 */
#include "heroes/equipment/character_equipment.h"

#include <algorithm>

#include "core/state/game_manager_all.h"
#include "heroes/character_stat.h"
#include "heroes/equipment/align_bones.h"
#include "heroes/equipment/item_models.h"
#include "heroes/equipment/item_rules.h"
#include "platform/animation/animator.h"
#include "platform/render/add_model.h"
#include "platform/render/mesh_renderer.h"

namespace windup {
namespace {

std::shared_ptr<const Model> ModelToWear(const std::string& itemID, bool closeUp) {
  auto model = ItemModel(itemID, closeUp ? ItemDetail::CloseUp : ItemDetail::Normal);
  if (!model) Log::Info("The item {} has no model and is not worn", itemID);
  return model;
}

bool IsWithin(const std::string& itemID, int slot, int slotCount) {
  if (slot >= 0 && slot < slotCount) return true;
  Log::Info("The item {} is not worn: there is no slot {}", itemID, slot);
  return false;
}

void SetMeshesShown(Object& weapon, bool shown) {
  for (MeshRenderer* renderer : weapon.GetAllInChildren<MeshRenderer>()) renderer->SetEnabled(shown);
}

AlignBones& Sheathe(Object& weapon, const Model& model, const std::string& itemID, int team) {
  // Must come before the new model is added: the call reaches every mesh below the weapon and
  // would hide the replacement too.
  SetMeshesShown(weapon, false);
  AlignBones& worn = AddModel(weapon, model, itemID).Add<AlignBones>();
  worn.Setup(weapon, team);
  return worn;
}

void Unsheathe(Ref<Object> weapon, Ref<AlignBones> worn) {
  // Nothing was sheathed here, and `weapon` itself may be null, as the first-person one is
  // optional.
  if (!worn) return;
  // Detaches the replacement before the built-in meshes are shown again.
  worn->TakeOff();
  SetMeshesShown(*weapon, true);
}

}  // namespace

const protocol::CatalogItem* CharacterEquipment::FindFitting(const std::string& itemID) const {
  const protocol::CatalogItem* item = GameManagerAll::instan->FindItem(itemID);
  return item && FitsHero(*item, hearoName) ? item : nullptr;
}

void CharacterEquipment::Equip(const std::string& itemID, int team) {
  const protocol::CatalogItem* item = FindFitting(itemID);
  // A dance is a valid item that is not worn, so it is passed over without a log entry.
  if (!item || item->itemClass == "dance") return;
  // One index covers both kinds: "m_weapon" gives 7, and 7 - 6 is weapon slot 1.
  const std::optional<int> slot = OutfitSlotOf(item->itemClass);
  if (!slot) return Log::Info("The item {} is not worn: its class is {}", itemID, item->itemClass);
  *slot < kItemSlotCount ? EquipItem(itemID, team, *slot) : EquipWeapon(itemID, team, *slot - kItemSlotCount);
}

void CharacterEquipment::EquipItem(const std::string& itemID, int team, int slot) {
  const protocol::CatalogItem* item = FindFitting(itemID);
  if (!item || !IsWithin(itemID, slot, kItemSlotCount)) return;
  const auto model = ModelToWear(itemID, isShop);
  if (!model) return;

  TakeOffItem(slot);
  // Has to follow `TakeOffItem`, which shows the default part again.
  SetActive(defaultSlots[slot], false);
  // A hat without the tag "Bone" is rigid and rides on the helmet point. Everything else,
  // including a hat with that tag, is matched to the skeleton node by node.
  const bool isHat = slot == kHatSlot && std::ranges::count(item->tags, "Bone") == 0;
  Object& worn = AddModel(isHat ? *characterStat->helmetPos : *characterStat->bone->Parent(), *model, itemID);
  // Must run before `Setup`, which moves matching nodes out of this tree. Only parts with children
  // of their own get the motion.
  for (Object* part : worn.Children()) {
    if (part->ChildCount() > 0) part->Add<Animator>(itemMotion);
  }
  slots[slot] = worn.Add<AlignBones>();
  // A rigid hat is only painted; its list of handed-over nodes stays empty.
  isHat ? slots[slot]->SetTeam(team) : slots[slot]->Setup(*characterStat->bone, team);
  slotItemID[slot] = itemID;
}

void CharacterEquipment::EquipWeapon(const std::string& itemID, int team, int slot) {
  // The built-in third-person weapon carries the replacement, so a slot without one can't take
  // any.
  if (!FindFitting(itemID) || !IsWithin(itemID, slot, kWeaponCount) || !defaultWeaponTPS[slot]) return;
  const auto model = ModelToWear(itemID, isShop);
  if (!model) return;

  TakeOffWeapon(slot);
  weaponTPS[slot] = Sheathe(*defaultWeaponTPS[slot], *model, itemID, team);
  if (defaultWeaponFPS[slot]) {
    // Needs no null check: the close-up lookup falls back to the normal model, so `model` above
    // already proves that one of them exists.
    weaponFPS[slot] = Sheathe(*defaultWeaponFPS[slot], *ItemModel(itemID, ItemDetail::CloseUp), itemID, team);
  }
  weapons[slot] = itemID;
  // On the stand, the weapon just put on is brought to hand so that it can be seen.
  if (isShop && slot != currWeapon) HoldWeapon(slot);
}

void CharacterEquipment::UnEquip(int index) {
  if (index < 0 || index >= kItemSlotCount + kWeaponCount) return;
  index < kItemSlotCount ? TakeOffItem(index) : TakeOffWeapon(index - kItemSlotCount);
}

void CharacterEquipment::TakeOffItem(int slot) {
  if (const Ref<AlignBones> worn = std::exchange(slots[slot], nullptr)) worn->TakeOff();
  slotItemID[slot].clear();
  SetActive(defaultSlots[slot], true);
}

void CharacterEquipment::TakeOffWeapon(int slot) {
  Unsheathe(defaultWeaponTPS[slot], std::exchange(weaponTPS[slot], nullptr));
  Unsheathe(defaultWeaponFPS[slot], std::exchange(weaponFPS[slot], nullptr));
  weapons[slot].clear();
}

void CharacterEquipment::SetItemsShown(bool shown) {
  for (const Ref<AlignBones>& worn : slots) {
    if (worn) worn->SetShown(shown);
  }
}

void CharacterEquipment::HoldWeapon(int slot) {
  currWeapon = slot;
  for (int i = 0; i < kWeaponCount; ++i) SetActive(defaultWeaponTPS[i], i == slot);
  // This is the built-in weapon even when a replacement is worn, since the replacement hangs below
  // it.
  characterStat->weapon = defaultWeaponTPS[slot];
  animator->SetInteger("Weapon", slot);
  animator->SetTrigger("SwitchWeapon");
}

void CharacterEquipment::CheckOnOpenShop() { HoldWeapon(0); }

void CharacterEquipment::OnBackShop() {
  if (!GameManagerAll::instan->ItemBought(weapons[0])) TakeOffWeapon(0);
  if (currWeapon != 0) HoldWeapon(0);
}

void CharacterEquipment::CheckBoughtAndUnEquipt() {
  for (int slot = 0; slot < kItemSlotCount; ++slot) {
    // Taking off an empty slot only shows its default part, so such slots need no check of their
    // own.
    if (!GameManagerAll::instan->ItemBought(slotItemID[slot])) TakeOffItem(slot);
  }
}

}  // namespace windup
