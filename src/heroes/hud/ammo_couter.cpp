/*
 * Shows the ammunition as one number or as two. Setup makes that choice and UpdateAmmo writes to
 * the matching texts, so Setup comes first.
 */
#include "heroes/hud/ammo_couter.h"

#include "core/teams.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace windup {

void AmmoCouter::Setup(int ammoType) {
  single = ammoType == 0;
  ammo0->SetActive(single);
  ammo1->SetActive(!single);
}

void AmmoCouter::SetTeam(int team) { bgr->color = kTeamColors.at(team); }

void AmmoCouter::UpdateAmmo(int inclip, int all) {
  (single ? txtAmmoSingle : txtAmmo20)->text = std::to_string(inclip);
  if (!single) txtAmmo21->text = std::to_string(all);
}

}  // namespace windup
