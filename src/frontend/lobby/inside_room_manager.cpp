/*
 * Shows the room's state on its panel and passes the master client's choices on to the room.
 * Choices travel through LobbyMainPanel's static calls into the room properties; other clients get
 * them back through UpdateGameMode and SetAutoMatching. The auto-matching flag in GameManagerAll
 * is shared by both directions, and checks on the master role keep the two from feeding each
 * other.
 */
#include "frontend/lobby/inside_room_manager.h"

#include "core/state/game_manager_all.h"
#include "frontend/home/home_manager.h"
#include "frontend/lobby/lobby_main_panel.h"
#include "platform/realtime/realtime.h"

namespace windup {
namespace {

constexpr float kPingInterval = 2;  // seconds

bool IsMaster() { return Current<Realtime>().IsMaster(); }

}  // namespace

// Goes by the room's capacity, not by who is present, so a large room with two players in it is
// refused too. Without a room the answer is true.
bool InsideRoomManager::CheckCanRobots() {
  const Realtime::Room* room = Current<Realtime>().CurrentRoom();
  return !room || room->options.maxPlayers <= kTeamSize;
}

void InsideRoomManager::OnCreate() {
  instance = this;
  autoMatching->onChanged.Connect(this, &InsideRoomManager::OntogleChang);
}

Routine InsideRoomManager::ShowPing() {
  while (true) {
    txtPing->text = fmt::format("Ping: {}ms", Current<Realtime>().PingMs());
    co_await Seconds(kPingInterval);
    LobbyMainPanel::instan->UpdateStartButton();
  }
}

void InsideRoomManager::InitOnJoinRoom() {
  bool& withBots = GameManagerAll::instan->autoMatching;
  if (IsMaster()) withBots = true;
  autoMatching->SetOn(withBots);
  roomName->text = Current<Realtime>().CurrentRoom()->name;
}

void InsideRoomManager::UpdatePlayerCount(int players, int maxPlayers) {
  txtPlayerCount->text = fmt::format("{}/{}", players, maxPlayers);
  Log::Info("{}-{}", players, maxPlayers);
}

void InsideRoomManager::UpdateTeamCounts() {
  for (const int team : {kRedTeam, kBlueTeam}) {
    txtTeamCounts[team]->text = fmt::format("{}/{}", LobbyMainPanel::GetPlayerInATeam(team), kTeamSize);
  }
}

void InsideRoomManager::OnSwitchMaster() {
  txtChangeGameMode->text = IsMaster() ? "(Tap to switch mode)" : "(Only owner can change the mode)";
  autoMatching->interactable = IsMaster();
  modeButton->SetEnabled(IsMaster());
}

void InsideRoomManager::OntogleChang(bool on) {
  if (!IsMaster()) return;
  GameManagerAll::instan->autoMatching = on;
  LobbyMainPanel::SetAutoMatching(on);
}

void InsideRoomManager::SetGameMode(int slot) {
  if (!IsMaster()) return;
  // The room's echo is ignored on the master client by LobbyMainPanel::OnRoomProperties, so the
  // display has to be updated here as well.
  LobbyMainPanel::SwitchGameMode(slot);
  UpdateGameMode(slot);
}

void InsideRoomManager::ChoiseRobotsCoop() {
  if (CheckCanRobots()) SetGameMode(HomeManager::kRobotsSlot);
}

void InsideRoomManager::UpdateGameMode(int slot) {
  // The slot can come from the room's properties, and it indexes gameModesName below, so it is
  // checked before anything changes.
  if (slot < 0 || slot >= kMapSlotCount) return Log::Info("The room asks for map slot {}, which does not exist", slot);
  HomeManager::instan->SetGameMode(slot);
  gameModeAvt->Show(slot);
  txtGameMode->text = HomeManager::gameModesName[slot];
  textRequire->SetActive(false);
}

void InsideRoomManager::SetAutoMatching(bool on) {
  if (IsMaster()) return;
  GameManagerAll::instan->autoMatching = on;
  autoMatching->SetOn(on);
}

}  // namespace windup
