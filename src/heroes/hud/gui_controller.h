#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>

#include "core/teams.h"
#include "heroes/hero_equipments.h"
#include "platform/ui/sprite.h"
#include "platform/world/engine.h"

namespace windup {

class AmmoCouter;
class Camera;
class Character;
class Image;
class Text;

// The local player's screen in a match.
class GUIController : public Component {
 public:
  static constexpr int kRowCount = kTeamCount * kTeamSize;
  // The red team's rows come first.
  template <class T>
  using PerRow = std::array<Ref<T>, kRowCount>;

  void OnStart() override;

  // The local hero

  void SetCharacter(Character& hero);
  void ShowHeroPictures(int team);
  void SetTeam(int team);
  void ShowHealth(float health);
  void UpdateAmmo(int inclip, int all);
  void SetupAmmo();
  // Covers the ability button for so many seconds.
  void HideButtonUltimate(int time);

  // The line that names the killer or says that the player has the briefcase.
  void ShowNotice(std::string text);
  void HideNotice();
  bool ShowsNotice() const;
  void ShowRespawnCount(int seconds);
  void HideRespawnCount();

  // The board

  // Gives a character the first free row of its team, if there is one.
  void SetUIAllCharacter(const Sprite& avatar, const Sprite& heroClass, Character& newcomer);
  // Marks a character's row as dead, with the seconds until it is back.
  void CoverRow(const Character& dead, int seconds);
  void UncoverRow(const Character& revived);
  void SetBoardText();
  void SetResult();
  void _HideBoard();
  void ShowResultEndGame();

  // The Sniper's scope

  void Scope();
  // These two leave `scoping` as it is, so that the scope can come back after a shot.
  void ForceScope();
  void ForceEndScope();
  // Ends the scoping for good.
  void LowerScope();

  // The scene: always on the screen

  Ref<Text> txtTime;
  Ref<Text> txtPing;
  Ref<Text> txtVersion;
  Ref<Text> txtHealth;
  Ref<Image> bgrHealth;
  Ref<Image> avt;
  Ref<AmmoCouter> ammoCouter;
  Ref<Object> reloadBtn;
  Ref<Object> weaponButtons;
  PerWeapon<Ref<Image>> weaponIcons;
  Ref<Object> ultimateButton;
  Ref<Image> ultimateIcon;
  Ref<Object> hideUltimateButton;
  Ref<Text> txtTimeUltimate;
  Ref<Object> sniperScopeBtn;
  PerRow<Image> heroAvatasInMatch;
  PerRow<Object> hideAvatas;
  PerRow<Text> txtTimeLeftPlayers;

  // The scene: now and then

  Ref<Text> txtKilled;
  Ref<Text> txtTimeRespawn;
  Ref<Object> sniperScope;
  Ref<Object> blockPanel;  // covers the controls in third person
  Ref<Object> roateTPS;    // the drag area that turns the third-person camera
  Ref<Object> disConnectPanel;

  // The scene: the board

  Ref<Object> endGamePanel;
  PerRow<Text> txtPlayerName;
  PerRow<Text> txtKills;
  PerRow<Text> txtDamage;
  PerRow<Text> txtDeaths;
  PerRow<Image> heroClasses;
  PerTeam<Ref<Text>> txtTeamScore;
  PerTeam<Ref<Image>> playerResult;
  PerTeam<Color> plaerResultColor = kTeamColors;
  Ref<Image> avtInEndGamePanel;
  Ref<Text> txtResult;
  Ref<Text> txtHint;
  Ref<Object> wathcAdsDonate;
  Ref<Object> goHomeButton;

  // The match

  Ref<Character> character;
  PerTeam<int> scores{};
  float rotateSpeed = 0.25f;  // degrees per unit of drag
  bool offMusic = false;
  bool scoping = false;

 private:
  Routine WaitSetupAmmo();
  Routine CountCooldown(int seconds);
  Routine ShowPing();

  void FillRows(int team);
  std::optional<int> WinningTeam() const;
  Routine EndSequence();

  bool CanScope() const;
  void SetScopeView(bool on);

  std::set<int> indexAvtUsed;
  RoutineHandle cooldownCount;
  Ref<Camera> FPSCam;
  float fieldOfView = 0;  // without the scope
};

}  // namespace windup
