#pragma once

#include <array>
#include <string>

#include "core/teams.h"
#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// One player's line in the room. Values out of range, which only a peer can send, are ignored.
class PlayerListEntry : public Component {
 public:
  // The options of `dropdown`, in order.
  static constexpr std::array<int, 3> kTeamOptions = {kRedTeam, kBlueTeam, kAnyTeam};

  void Initialize(int playerId, std::string playerName);
  void OnStart() override;

  void SetPlayerReady(bool ready);
  void UpdatePlayerHero(int hero);
  void SetPlayerTeam(int team);
  void CheckCanSelectTeam(int team);
  void OnSwitchMaster();

  int Team() const { return kTeamOptions.at(dropdown->Value()); }

  Ref<Text> PlayerNameText;
  Ref<Image> PlayerHeroAvt;
  Ref<Button> PlayerReadyButton;
  Ref<Text> readyLabel;
  Ref<Object> readyLight;  // on the button
  Ref<Button> kickButton;  // takes the ready button's place on the master client's view of the others
  Ref<Object> PlayerReadyImage;
  Ref<Object> masterMark;
  Ref<Dropdown> dropdown;
  Ref<Object> arrow;
  std::array<Ref<Object>, kTeamOptions.size()> teamPlates;  // the line's ground, by option
  int ownerId = 0;                                          // the player's actor number

 private:
  bool IsOwn() const;
  void StartOwnLine();
  void ToggleReady();
  void ShowTeam();

  bool isPlayerReady = false;
};

}  // namespace windup
