/*
 * Presents one member of the room and, on the player's own line, turns taps into player
 * properties. Initialize must come first, since OnStart decides by the stored actor number whether
 * the line is the own one. Other lines only display what LobbyMainPanel passes in from the room.
 */
#include "frontend/lobby/player_list_entry.h"

#include <algorithm>

#include "core/state/game_manager_all.h"
#include "frontend/home/home_manager.h"
#include "frontend/lobby/lobby_main_panel.h"
#include "frontend/lobby/room_properties.h"
#include "platform/realtime/realtime.h"

namespace windup {

bool PlayerListEntry::IsOwn() const { return ownerId == Current<Realtime>().LocalActor(); }

void PlayerListEntry::Initialize(int playerId, std::string playerName) {
  ownerId = playerId;
  PlayerNameText->text = std::move(playerName);
  PlayerReadyButton->object->SetActive(IsOwn());
  arrow->SetActive(IsOwn());
  dropdown->SetEnabled(IsOwn());
  // Connected on every line and purely visual; the handler that reports a team to the room is
  // added only in StartOwnLine.
  dropdown->onChanged.Connect(this, [this](int) { ShowTeam(); });
  kickButton->onClick.Connect(this, [this] { LobbyMainPanel::KickPlayer(ownerId); });
  SetPlayerReady(false);
  SetPlayerTeam(kAnyTeam);
  OnSwitchMaster();
}

void PlayerListEntry::OnStart() {
  if (IsOwn()) StartOwnLine();
}

void PlayerListEntry::StartOwnLine() {
  const int hero = HomeManager::instan->heroShowIndex;
  Current<Realtime>().SetPlayerProperties(
      {{property::kReady, false}, {property::kTeam, kAnyTeam}, {property::kHero, hero}});
  GameManagerAll::instan->user.team = kAnyTeam;
  SetPlayerTeam(kAnyTeam);
  UpdatePlayerHero(hero);
  PlayerReadyButton->onClick.Connect(this, &PlayerListEntry::ToggleReady);
  // Connected after the reset above, so that the reset is not reported a second time.
  dropdown->onChanged.Connect(this, [this](int) { CheckCanSelectTeam(Team()); });
}

void PlayerListEntry::ToggleReady() {
  isPlayerReady = !isPlayerReady;
  SetPlayerReady(isPlayerReady);
  Current<Realtime>().SetPlayerProperties({{property::kReady, isPlayerReady}});
  // The room learns of it only after a round trip, during which the match must not be started.
  if (!isPlayerReady) LobbyMainPanel::instan->StartGameButton->SetActive(false);
}

void PlayerListEntry::SetPlayerReady(bool ready) {
  readyLabel->text = ready ? "Ready!" : "Ready?";
  readyLight->SetActive(ready);
  PlayerReadyImage->SetActive(ready);
}

void PlayerListEntry::UpdatePlayerHero(int hero) {
  const std::vector<Sprite>& avatars = HomeManager::instan->allAvtClasses;
  // An index outside the avatars leaves the previous picture in place.
  if (hero >= 0 && hero < std::ssize(avatars)) PlayerHeroAvt->sprite = avatars[hero];
}

void PlayerListEntry::SetPlayerTeam(int team) {
  const auto option = std::ranges::find(kTeamOptions, team);
  // Converts a team to its position in kTeamOptions: kBlueTeam selects option 1. An unknown team
  // changes nothing.
  if (option != kTeamOptions.end()) dropdown->SetValue(static_cast<int>(option - kTeamOptions.begin()));
}

void PlayerListEntry::CheckCanSelectTeam(int team) {
  if (team != kAnyTeam && LobbyMainPanel::GetPlayerInATeam(team) >= kTeamSize) {
    InsideRoomManager::instance->limitPanel->SetActive(true);
    // Changing the drop-down raises onChanged again, and that second pass skips the limit and
    // reports kAnyTeam to the room.
    return SetPlayerTeam(kAnyTeam);
  }
  Current<Realtime>().SetPlayerProperties({{property::kTeam, team}});
  GameManagerAll::instan->user.team = team;
}

void PlayerListEntry::ShowTeam() {
  for (int option = 0; option < std::ssize(teamPlates); ++option) {
    teamPlates[option]->SetActive(option == dropdown->Value());
  }
}

void PlayerListEntry::OnSwitchMaster() {
  const Realtime& realtime = Current<Realtime>();
  kickButton->object->SetActive(realtime.IsMaster() && !IsOwn());
  masterMark->SetActive(ownerId == realtime.MasterActor());
}

}  // namespace windup
