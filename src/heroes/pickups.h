#pragma once

#include "platform/audio/sound.h"
#include "platform/realtime/net_view.h"
#include "platform/world/engine.h"

namespace windup {

// What a dying hero drops. The client of the hero that touches it takes it, and its owner removes it for all.
class DroppedItem : public Component {
 public:
  void OnCreate() override;
  void Pickup();

  Ref<NetView> netView;
  Sound takenSound;

 private:
  void SendPickuped();
  void RPC_Pickuped();
};

class MedkitController : public DroppedItem {
 public:
  float healthAmount = 50;
};

// Fills clip and reserve, whatever its amount says.
class AmmoPackController : public DroppedItem {
 public:
  float ammoAmount = 50;
};

}  // namespace windup
