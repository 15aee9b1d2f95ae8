#pragma once

#include <cstdint>

#include "modes/flags/flag_state.h"
#include "platform/realtime/net_view.h"
#include "platform/world/engine.h"

namespace windup {

// The match-wide remote calls. The master client sends each one and applies it to its own match by a direct call.
class ArenaRPC_Functions : public Component {
 public:
  static inline Instance<ArenaRPC_Functions> instance;

  void OnCreate() override;

  void SendStartBattle();
  void SendSpawnBot();
  void SendEndGame();
  void SyncWaitTimer(int seconds);
  void SendPlayAudio(int clip);

  void SendSetVali(int team, FlagState state);
  void SendOnAValiDone(int team);

  void SendSetTime(std::uint8_t team, int time);
  void SendInitEmptyPoint();
  void SendKothEndGame();

  void SendDeployPayload();

  void SendStartTimeLine();
  void SendSetSatrtBoom(bool state);
  void SendSetSpawnBot(bool state);
  void SendStartTank();
  void SendTankGo();

  Ref<NetView> netView;

 private:
  // A mode's calls do nothing in a scene without its rule object.
  void BindFlags();
  void BindHill();
  void BindPayload();
  void BindRobots();
};

}  // namespace windup
