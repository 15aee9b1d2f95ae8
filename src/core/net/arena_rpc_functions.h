#pragma once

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

  Ref<NetView> netView;
};

}  // namespace windup
