#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/teams.h"
#include "heroes/hero_equipments.h"
#include "platform/ui/sprite.h"
#include "platform/world/engine.h"

namespace windup {

class AmmoCouter;
class Camera;
class Character;
class CustomControl;
class FunctionPanelController;
class Image;
class RoateCharacterDrag;
class Slider;
class Text;
class TouchJoystick;

// The local player's screen in a match, and the handlers of its controls.
class GUIController : public Component {
 public:
  static constexpr int kRowCount = kTeamCount * kTeamSize;
  static constexpr float kDanceButtonPitch = 115;  // canvas units
  static constexpr float kDefaultRotateSpeed = 0.25f;
  // The red team's rows come first.
  template <class T>
  using PerRow = std::array<Ref<T>, kRowCount>;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  // The local hero

  void SetCharacter(Character& hero);
  void ShowHeroPictures(int team);
  void SetTeam(int team);
  void ShowHealth(float health);
  // Marks the crosshair for a moment, because the hero has hurt somebody.
  void ShowHit();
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

  // Buttons

  void Jump();
  void ButtonFireDown();
  void ButtonFireUp();
  void Reload();
  // The ability.
  void _Roll();
  void SwitchWepon0() { SwitchToWeapon(0); }
  void SwitchWepon1() { SwitchToWeapon(1); }
  // The next security camera while the hero is dead; otherwise `SwitchFSMode`.
  void SwitchSecurityCam();
  // Between first and third person.
  void SwitchFSMode();
  void CancelTPS();
  void _OpenDancePanel();
  void InstanDanceButton(const std::string& danceName, std::uint8_t idDance, const std::string& avtPath);
  void WatchAdsDonate();
  // After a lost connection: goes on offline.
  void Retry();

  // Settings and the layout editor

  void _OpenSetting();
  void SwichMusicState();
  // Saves and applies all the settings.
  void _SetGraphic();
  void _CancelSetting();
  void OpenCustomControl();
  void CloseCustomControl();
  void SaveCustomControl();

  // The board

  // Gives a character the first free row of its team, if there is one.
  void SetUIAllCharacter(const Sprite& avatar, const Sprite& heroClass, Character& newcomer);
  // Marks a character's row as dead, with the seconds until it is back.
  void CoverRow(const Character& dead, int seconds);
  void UncoverRow(const Character& revived);
  void SetBoardText();
  void SetResult();
  void _HideBoard();
  void ToggleBoard();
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
  Ref<Image> healthFill;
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

  // The scene: controls and settings

  bool isMobile = false;  // the stick walks the hero, not the keys
  Ref<TouchJoystick> moveJoystick;
  Ref<RoateCharacterDrag> roateCharacter;
  Ref<Object> dancePanel;
  Ref<Object> danceButtons;
  Template danceButtonPref;
  Ref<Object> settingPanel;
  Ref<Slider> settingSlider;  // the quality level
  Ref<Slider> dragSlider;
  Ref<Text> musicStatus;
  Ref<Object> customControlPanel;
  std::vector<Ref<CustomControl>> customControls;

  // The scene: now and then

  Ref<Object> hitMark;
  Ref<Text> txtKilled;
  Ref<Text> txtTimeRespawn;
  Ref<Object> sniperScope;
  Ref<Object> blockPanel;  // stands in for the weapons' buttons in third person
  Ref<Object> roateTPS;    // the drag area that turns the third-person camera
  Ref<Object> disConnectPanel;
  Ref<FunctionPanelController> functionPanel;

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
  float rotateSpeed = kDefaultRotateSpeed;  // degrees per unit of drag
  bool offMusic = false;
  bool scoping = false;

 private:
  Routine WaitSetupAmmo();
  void ShowAmmoOfWeaponInHand();
  Routine CountCooldown(int seconds);
  Routine ShowPing();
  Routine FlashHitMark();

  void ReadMovement();
  void SwitchToWeapon(std::uint8_t weapon);
  void ShowMusicChoice(bool on);
  void ApplyTurnSpeed();

  void FillTables();
  void FillRows(int team);
  void SetWinByScore();
  void SetWinner(int team);
  Routine EndSequence();

  bool CanScope() const;
  void SetScopeView(bool on);

  std::set<int> indexAvtUsed;
  RoutineHandle cooldownCount;
  RoutineHandle hitFlash;
  bool curr = true;  // music is on in the settings panel, saved or not
  Ref<Camera> FPSCam;
  float fieldOfView = 0;  // without the scope
};

}  // namespace windup
