#pragma once

#include "platform/world/engine.h"

namespace windup {

class Image;
class Text;

// The ammunition counter: one number, or clip and reserve.
class AmmoCouter : public Component {
 public:
  // 0 for the single number.
  void Setup(int ammoType);
  void SetTeam(int team);
  void UpdateAmmo(int inclip, int all);

  Ref<Object> ammo0;  // holds the single number
  Ref<Object> ammo1;  // holds the two
  Ref<Text> txtAmmoSingle;
  Ref<Text> txtAmmo20;
  Ref<Text> txtAmmo21;
  Ref<Image> bgr;

 private:
  bool single = false;
};

}  // namespace windup
