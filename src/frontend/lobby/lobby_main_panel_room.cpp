/*
 * Runs the room once it is joined: its member lines, teams, readiness and the start of the match.
 * Shared state lives in the room and player properties, which the static calls write and the event
 * handlers read back into the lines. The map of lines by actor number is filled on joining and
 * emptied on leaving; changes of membership go through OnMembersChanged, which refreshes the
 * counts, the order and the start button. Rooms for playing with bots skip all this and go
 * straight to matching.
 */
#include <algorithm>

#include "core/state/game_manager_all.h"
#include "frontend/discard.h"
#include "frontend/home/home_manager.h"
#include "frontend/lobby/lobby_main_panel.h"
#include "frontend/lobby/room_properties.h"
#include "frontend/lobby/select_map_panel.h"

namespace windup {

void LobbyMainPanel::SwitchGameMode(int slot) { Current<Realtime>().SetRoomProperties({{property::kGameMode, slot}}); }

void LobbyMainPanel::SetAutoMatching(bool on) {
  Current<Realtime>().SetRoomProperties({{property::kAutoMatching, on}});
}

void LobbyMainPanel::KickPlayer(int playerID) { Current<Realtime>().Kick(playerID); }

void LobbyMainPanel::ChangeHero(int heroID) { Current<Realtime>().SetPlayerProperties({{property::kHero, heroID}}); }

// True only on the master client, and only when each player has reported ready. A player without
// the property counts as not ready.
bool LobbyMainPanel::CheckPlayersReady() {
  const Realtime& realtime = Current<Realtime>();
  return realtime.IsMaster() && std::ranges::all_of(realtime.Players(), [](const RoomMember& player) {
           return player.properties.Bool(property::kReady).value_or(false);
         });
}

int LobbyMainPanel::GetPlayerInATeam(int team) {
  // Counts what the room knows, not what the drop-downs show. Players who have not reported a team
  // count under kAnyTeam.
  return static_cast<int>(std::ranges::count(Current<Realtime>().Players(), team, [](const RoomMember& player) {
    return player.properties.Int(property::kTeam).value_or(kAnyTeam);
  }));
}

void LobbyMainPanel::SetListActorNumber() {
  std::vector<int>& actors = GameManagerAll::instan->roomActors;
  actors.clear();
  for (const RoomMember& player : Current<Realtime>().Players()) actors.push_back(player.actor);
  // Sorting makes the list independent of the order in which Players() yields the members.
  std::ranges::sort(actors);
  // With fewer than two players the real number is dropped: {7} becomes {1}, and so does an empty
  // list, while {3, 7} stays.
  if (actors.size() < 2) actors = {1};
}

void LobbyMainPanel::OnStartGameButtonClicked() {
  // Sets the flag and tests its old value in one step, so a second tap does nothing. OnRoomJoined
  // clears it again.
  if (std::exchange(started, true)) return;
  Realtime& realtime = Current<Realtime>();
  if (!realtime.IsConnected()) realtime.SetOffline(true);
  realtime.SetRoomAccess(false, false);
  HomeManager::instan->StartMatching();
  RoomListPanel->SetActive(false);
}

void LobbyMainPanel::OnChangeClassButtonClicked() { HomeManager::instan->ChangeClassInRoom(); }

void LobbyMainPanel::BackToRoom() { Current<Realtime>().InRoom() ? ReturnInsideRoom() : SetFunctionButton(false); }

void LobbyMainPanel::OnRoomJoined() {
  // No lines are created on this path, so the map stays empty and OnRoomLeft has nothing to undo.
  if (singlePlayer) return HomeManager::instan->StartMatching();

  Realtime& realtime = Current<Realtime>();
  const Realtime::Room& room = *realtime.CurrentRoom();
  InsideRoomManager& panel = *InsideRoomManager::instance;
  OnRoomList({});
  ReturnInsideRoom();
  // Turns auto-matching on for the master client. The room's value applied further down reaches
  // only the others, as SetAutoMatching returns early on the master client.
  panel.InitOnJoinRoom();
  panel.OnSwitchMaster();
  if (const auto slot = room.options.properties.Int(property::kGameMode)) panel.UpdateGameMode(*slot);
  if (const auto on = room.options.properties.Bool(property::kAutoMatching)) panel.SetAutoMatching(*on);
  SetFunctionButton(true);
  txtCurrentRoom->text = room.name;

  // OnPlayerProperties delivers only later changes, so what the members chose earlier has to be
  // read from their properties here.
  for (const RoomMember& player : realtime.Players()) {
    PlayerListEntry& line = AddLine(player);
    line.SetPlayerReady(player.properties.Bool(property::kReady).value_or(false));
    line.SetPlayerTeam(player.properties.Int(property::kTeam).value_or(kAnyTeam));
  }
  started = false;
  OnMembersChanged();
  realtime.SetPlayerProperties({{property::kLoadedLevel, false}});
}

void LobbyMainPanel::OnRoomLeft() {
  // Empty after a room for playing with bots, whose panels are not this method's to change.
  if (playerListEntries.empty()) return;
  playerListEntries.clear();
  DiscardChildren(*playerList);
  SelectMapPanel::instan->Back();
  SetActivePanel(RoomListPanel);
  SetFunctionButton(false);
}

// The line starts as not ready and without a team, from Initialize. Only the hero is taken from
// the player's properties, and callers that know more set it themselves.
PlayerListEntry& LobbyMainPanel::AddLine(const RoomMember& player) {
  PlayerListEntry& line = *Instantiate(PlayerListEntryTemplate, *playerList).Get<PlayerListEntry>();
  line.Initialize(player.actor, player.nickname);
  if (const auto hero = player.properties.Int(property::kHero)) line.UpdatePlayerHero(*hero);
  playerListEntries[player.actor] = line;
  return line;
}

void LobbyMainPanel::OnPlayerJoined(const RoomMember& player) {
  AddLine(player);
  OnMembersChanged();
}

void LobbyMainPanel::OnPlayerLeft(const RoomMember& player) {
  // Taking the entry out of the map first leaves no reference to the discarded line. An unknown
  // actor yields nothing and is skipped.
  if (const auto line = playerListEntries.extract(player.actor)) Discard(*line.mapped()->object);
  OnMembersChanged();
}

void LobbyMainPanel::OnMembersChanged() {
  const Realtime& realtime = Current<Realtime>();
  InsideRoomManager::instance->UpdatePlayerCount(realtime.PlayerCount(), realtime.CurrentRoom()->options.maxPlayers);
  ArrangeTeams();
  UpdateStartButton();
  // Somebody may still cancel, or slip in as the room closes; the match must not count on a player who is not there.
  if (HomeManager::instan->matching) SetListActorNumber();
}

// The own line stays on top, so that its ready button never slides away and leaves a kick button under the finger.
void LobbyMainPanel::ArrangeTeams() {
  const int self = Current<Realtime>().LocalActor();
  int place = 0;
  if (const auto own = playerListEntries.find(self); own != playerListEntries.end()) {
    own->second->object->SetSiblingIndex(place++);
  }
  // Orders the others by team, red first and undecided last, and within a team by actor number, as
  // the map is sorted. If the own actor is 3, with 1 in blue and 2 in red, the lines read 3, 2, 1.
  for (const int team : PlayerListEntry::kTeamOptions) {
    for (const auto& [actor, line] : playerListEntries) {
      if (actor != self && line->Team() == team) line->object->SetSiblingIndex(place++);
    }
  }
  InsideRoomManager::instance->UpdateTeamCounts();
}

void LobbyMainPanel::OnPlayerProperties(const RoomMember& player, const Properties& changes) {
  if (const auto found = playerListEntries.find(player.actor); found != playerListEntries.end()) {
    PlayerListEntry& line = *found->second;
    if (const auto ready = changes.Bool(property::kReady)) {
      line.SetPlayerReady(*ready);
    } else if (const auto team = changes.Int(property::kTeam)) {
      // The own drop-down is ahead of the room: setting it back to an earlier choice would send that one again.
      if (player.actor != Current<Realtime>().LocalActor()) line.SetPlayerTeam(*team);
    } else if (const auto hero = changes.Int(property::kHero)) {
      line.UpdatePlayerHero(*hero);
    }
    ArrangeTeams();
  }
  // Outside the check above, because readiness is judged from the room's players and not from the
  // lines.
  UpdateStartButton();
}

void LobbyMainPanel::OnRoomProperties(const Properties& changes) {
  // The master client has already shown its own choice. Applying the echo could put back an older
  // one after two quick changes.
  if (Current<Realtime>().IsMaster()) return;
  if (const auto slot = changes.Int(property::kGameMode)) InsideRoomManager::instance->UpdateGameMode(*slot);
  if (const auto on = changes.Bool(property::kAutoMatching)) InsideRoomManager::instance->SetAutoMatching(*on);
}

void LobbyMainPanel::OnMasterChanged() {
  UpdateStartButton();
  InsideRoomManager::instance->OnSwitchMaster();
  // Kick buttons and the master mark depend on who is master, so every line has to be refreshed,
  // not just those of the old and new one.
  for (const auto& [actor, line] : playerListEntries) line->OnSwitchMaster();
}

}  // namespace windup
