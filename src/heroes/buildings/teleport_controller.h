#pragma once

#include <vector>

#include "heroes/buildings/building.h"

namespace windup {

// One end of a teleporter. A hero's own movement finds the entrance underfoot and carries the hero through.
class TeleportController : public Building {
 public:
  enum PortType { kEntrance, kExit };

  void OnCreate() override;
  void OnLateUpdate() override;
  void Death() override;

  // It is an entrance of that team, and both ends work.
  bool Carries(int heroTeam) const;
  // Shows and sounds a hero leaving or arriving, on this client alone.
  void Send();

  PortType portType = kEntrance;
  Ref<Object> offOnbuilded;
  Ref<Object> onOnbuilded;
  Ref<Object> spin;
  std::vector<Ref<Object>> effects;  // shown while it is active
  Ref<Object> effectSend;
  Ref<Object> arow;  // hangs over an entrance, and points to its exit
  Sound spinAudio;
  Sound send;

  Ref<TeleportController> teleportOther;

 private:
  void OnBound() override;
  void BuildCompleted();
  Routine Activate();
  Routine Flash();
  void ShowActive(bool on);

  RoutineHandle activation;
  RoutineHandle flash;
};

}  // namespace windup
