#pragma once

#include <array>

#include "core/match/mode_rules.h"
#include "core/teams.h"
#include "modes/flags/flag_state.h"
#include "platform/audio/sound.h"
#include "platform/ui/sprite.h"
#include "platform/world/engine.h"

namespace windup {

class Character;
class HomeCTFController;
class Image;
class Text;
class ValiController;

// The rules of capture the flag: it counts the captures, names the winner, and shows where the two flags are.
// The master client decides; `SetValiState` and `OnCaptureDone` pass its decisions on, and run again on the others.
class ArenaCTFController : public ModeRules {
 public:
  static inline Instance<ArenaCTFController> instan;
  static constexpr int kNoTeam = -1;

  void OnCreate() override;
  void OnUpdate() override;

  void SetCharacter(Character& hero);
  void SetValiState(int team, FlagState state);
  // On this client alone.
  void ShowValiState(int team, FlagState state);
  void OnCaptureDone(int team);
  // The team with more captures, or `kNoTeam`.
  int GetTeamWin() const;
  std::optional<int> WinningTeam() const override;

  PerTeam<Ref<ValiController>> valies;
  PerTeam<Ref<HomeCTFController>> homes;
  PerTeam<Ref<Object>> direcValies;  // the arrow toward each team's flag
  PerTeam<Ref<Image>> valiStates;
  std::array<Sprite, kFlagStateCount> statesSprite;
  PerTeam<Ref<Text>> txtCaptureTeam;
  Sound capturedSound;
  int playTo = 2;  // captures that win at once

  PerTeam<int> captureOfTeams{};

 private:
  Ref<Character> player;
  int teamWin = kNoTeam;
  float nextTime = 0;  // before which the master client counts no further capture
};

}  // namespace windup
