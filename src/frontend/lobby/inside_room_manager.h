#pragma once

#include "core/teams.h"
#include "frontend/lobby/slot_preview.h"
#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// The room panel's own displays: the mode, auto-matching, the counts and the ping.
class InsideRoomManager : public Component {
 public:
  static inline Instance<InsideRoomManager> instance;

  static bool CheckCanRobots();

  void OnCreate() override;
  void OnEnable() override { StartRoutine(ShowPing()); }

  void InitOnJoinRoom();
  void UpdatePlayerCount(int players, int maxPlayers);
  void UpdateTeamCounts();
  void OnSwitchMaster();

  // The master client's choices.
  void OntogleChang(bool on);
  void SetGameMode(int slot);
  void ChoiseCopetitiveMode() { SetGameMode(0); }
  void ChoiseCaptureTheFlag() { SetGameMode(1); }
  void ChoiseRobotsCoop();
  void ChoisePayload() { SetGameMode(3); }
  void ChoiseImpostor() { SetGameMode(4); }
  void ChoiseTwinBases() { SetGameMode(5); }

  // What the room says. A slot that does not exist is ignored.
  void UpdateGameMode(int slot);
  void SetAutoMatching(bool on);

  Ref<SlotPreview> gameModeAvt;
  Ref<Button> modeButton;
  Ref<Text> txtGameMode;
  Ref<Text> txtChangeGameMode;
  Ref<Object> textRequire;  // shown until there is a slot
  Ref<Text> roomName;
  Ref<Text> txtPlayerCount;
  PerTeam<Ref<Text>> txtTeamCounts;
  Ref<Text> txtPing;
  Ref<Toggle> autoMatching;
  Ref<Object> limitPanel;  // "that team is full"

 private:
  Routine ShowPing();
};

}  // namespace windup
