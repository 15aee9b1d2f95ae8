#pragma once

#include "core/match/mode_rules.h"
#include "core/teams.h"
#include "platform/audio/sound.h"
#include "platform/render/materials.h"
#include "platform/ui/sprite.h"
#include "platform/world/engine.h"

namespace windup {

class Character;
class Image;
class MeshRenderer;
class Text;

// The rules of king of the hill: a team's time runs down while it owns the point, and the first to run out wins.
// The master client counts; `SetTime`, `InitEmptyPoint` and `EndGame` pass that on, and run again on the others.
class KothManager : public ModeRules {
 public:
  static inline Instance<KothManager> instan;
  static constexpr int kNeutral = -1;

  void OnCreate() override;
  void OnUpdate() override;

  void SetTime(std::uint8_t team, int time);
  void InitEmptyPoint();
  void EndGame();
  // The team with less time left; the blue one on equal times.
  int GetTeamWin() const;
  std::optional<int> WinningTeam() const override { return GetTeamWin(); }

  Ref<Object> point;
  Ref<Object> direcValies;  // the arrow toward it
  PerTeam<Ref<Text>> txtTimeOfTeams;
  Ref<Image> teamPointImg;
  PerTeam<Sprite> teamPoints;
  Sprite emptyPoint;
  Ref<MeshRenderer> pointBase;
  PerTeam<Materials> teamPointBase;
  Materials emptyPointBase;
  Sound capturedSound;

  int pointOwer = kNeutral;
  PerTeam<int> timefTeams{};  // seconds left

 private:
  void SetCharacter(Character& hero);
  void StartBattle();
  void OnSwitchMasterClient();
  void StartCountTimePoint();
  Routine CountTimePoint();
  void ShowOwner(int owner);

  Ref<Object> player;
  RoutineHandle countdown;
  int lastOwnerHeard = kNeutral;
};

}  // namespace windup
