#pragma once

#include "modes/flags/flag_state.h"
#include "platform/audio/sound.h"
#include "platform/realtime/net_view.h"
#include "platform/world/engine.h"

namespace windup {

class Character;

// One team's flag, on an object with a trigger. The master client decides who takes it and when it goes home. A drop is
// never sent: every client sees the carrier fall.
class ValiController : public Component {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnTriggerStay(Object& other) override;

  // To the ground below, where it waits `timeBack` for another carrier.
  void Drop();
  void BackToHome();
  void SendBackHome();

  int team = 0;
  Ref<Object> visual;       // hidden while it is carried
  LayerMask layerMask = 0;  // what it can lie on
  float timeBack = 35;      // seconds
  Sound takenSound;
  Sound droppedSound;

  FlagState state = FlagState::AtHome;
  Ref<Character> hoilder;

 private:
  void GiveTo(Character& carrier);
  void SendPickupValie(int playerID);
  void RPC_PickupVali(int playerID);
  Routine CountDown();

  Ref<NetView> netView;
  Vec3 defaultLocalPos = kZero;
  RoutineHandle countdown;
};

}  // namespace windup
