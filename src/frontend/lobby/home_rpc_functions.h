#pragma once

#include "platform/realtime/net_view.h"
#include "platform/world/engine.h"

namespace windup {

// The remote calls of the home scene.
class HomeRPCFunctions : public Component {
 public:
  static inline Instance<HomeRPCFunctions> instan;

  void OnCreate() override;

  void SendStartMatching();
  void SendSwitchScene(int buildIndex);
  // Asks the master client to remove a player, which it does only for the sender itself.
  void SendLeaveRoom(int actor);

  Ref<NetView> netView;
};

}  // namespace windup
