#pragma once

#include <array>
#include <string>
#include <vector>

#include "frontend/confirm_panel.h"
#include "frontend/home/hero_figures.h"
#include "frontend/lobby/slot_preview.h"
#include "heroes/character_stat.h"
#include "heroes/equipment/character_equipment.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/ui.h"
#include "platform/world/engine.h"

namespace windup {

// The controller of the home scene, one per visit. Each section below has a source file of its own.
class HomeManager : public Component {
 public:
  static inline Instance<HomeManager> instan;

  // The visit: its start, the settings and the small panels

  static constexpr char SETTINGKEY[] = "GraphicSetting";

  void OnCreate() override;
  void OnStart() override;

  void _OpenSetting();
  void _SetGraphic();
  void _CancelSetting() { settingPanel->SetActive(false); }
  void CancelQCPanel();
  void CancelInvite();
  void OpenInvite();
  void QuitGame();

  Ref<Object> selectionPanel;              // every screen of the scene but the crate's
  Ref<Object> functionPanel;               // the main screen
  Ref<windup::ConfirmPanel> ConfirmPanel;  // for questions
  Ref<windup::ConfirmPanel> getPanel;      // for notices
  Ref<AudioSource> audioSource;            // the music
  Ref<Text> txtName;
  Ref<Text> txtVersion;
  Ref<Text> myMedalName;
  Ref<Image> myMedalIcon;
  Ref<Object> leaderBoardPos;
  Template leaderBoardItem;
  Ref<Object> settingPanel;
  Ref<Slider> settingSlider;
  Ref<Object> QCPanel;  // the promotion
  Ref<Object> giveTauntPanel;
  Ref<Object> invitePanel;
  Ref<Object> inviteButton;
  Ref<Object> firstTimePanel;
  Ref<Object> textBan;

 private:
  void OpenStartPanels();
  bool OfferTaunt();
  Routine ShowBanAdverts();

  // Currencies

 public:
  // The cases of `ShowCompletePanel`: which key it shows, and which display counts up after it.
  enum NoticeCase { kIronKeysCase = 0, kGoldKeysCase = 1, kUncountedCase = 3 };

  void UpdateCurrency();
  void AddCoinHome();
  void AddDiamond();
  void SubCoin();
  void SubDiamond();
  void ShowCompletePanel(std::string title, NoticeCase noticeCase);
  void _GetMoreCoin();
  void _YesWatchAds();

  Ref<Text> txtCoin;
  Ref<Text> txtDiamond;
  Ref<Text> txtNumbreBox;
  Ref<Object> videoButton;
  Sound countSound;

 private:
  Routine Count(Ref<Text> display, int balance, int direction, int ticks);

  int numberAdsWatched = 0;

  // The hero on the stand, and the class chooser

 public:
  // The team whose colours the stand shows.
  static int TeamShown();

  // Go through `ShopManager::Show`, which also dresses the hero.
  void Show(int heroID);
  void Dance(int danceId);
  void DanceNextOwned();
  void checkEndDance();
  void ResetHeroPosShow();
  Routine MoveHeroPosToward(Vec3 position, Quat rotation);

  void OpenSelectClass();
  void ChangeClassInRoom();
  void KeepSelectedClass();
  void CancelSelectClass();

  Ref<Object> heroPos;  // the stand: its first child is the pedestal, its second the model
  Ref<CharacterEquipment> characterEquipment;
  Ref<CharacterStat> characterStat;
  Ref<Animator> animatorCharacterShow;
  int heroShowIndex = 0;
  std::vector<Sound> characterIntros;
  Sound tauntMusicClip;
  Sprite tauntIcon;
  std::vector<Sprite> allAvtClasses;  // by hero id
  float speedMoveHeroPos = 8;         // units per second
  float speedRotateHero = 180;        // degrees per second

  Ref<Object> selectClassBgr;
  Ref<Object> selectClassPanel;
  Ref<Object> btnStartWithBot;
  Ref<Object> btnKeepClass;  // takes its place when no match is being set up
  Ref<Text> txtClassName;
  Ref<Text> txtDescription;
  Ref<HeroFigures> classFigures;

 private:
  void ReplaceModel(const Template& model);
  void EndTauntMusic();

  int lastDanceID = -1;
  bool tauntMusicOn = false;

  // The shop's moves, the taunt gift and the promotion

 public:
  static constexpr char kGiftTaunt[] = "6_dance";

  void OpenShopMove();
  void CLoseSopMove();
  void ReciciveTaunt();
  void VisitShop();
  void _Home();

  Ref<Object> UnboxBgr;  // the backdrop of the shop and the crates

 private:
  bool selectClassOn = false;  // the class chooser was open when the shop opened

  // The mode, and the way into its match

 public:
  static constexpr int kRobotsSlot = 2;
  static constexpr std::array<const char*, kMapSlotCount> gameModesName = {"Competitive\n(Block Town)",
                                                                           "Capture The Flag\n(Bookshelves)",
                                                                           "Tin Invasion",
                                                                           "Payload",
                                                                           "Capture The Flag\n(Sandcastles)",
                                                                           "Competitive\n(Sandcastles)",
                                                                           "King of the hill\n(Birthday Table)",
                                                                           "Competitive\n(Dollhouse)",
                                                                           "King of the hill\n(Dollhouse)"};

  void SetGameMode(int slot);
  void ConfirmSelectMap(int sceneId);
  void _BattleCompetitive() { ConfirmSelectMap(0); }
  void _BattleCaptureTheFlag() { ConfirmSelectMap(1); }
  void _BattleRobotsCoop() { ConfirmSelectMap(kRobotsSlot); }
  void _BattlePayload() { ConfirmSelectMap(3); }
  void _BattleImpostor() { ConfirmSelectMap(4); }
  void _BattleTwinBases() { ConfirmSelectMap(5); }
  // Opens the class chooser for a match against bots, which `StartBattle` starts.
  void Battle();
  void StartBattle();
  void Retry();
  void StartMatching();
  void SwitchScene(int scene);
  void LoadSceneBar() { StartRoutine(LoadingScene()); }
  // Also leaves the room.
  void _CancelBattle();

  int gameMode = 0;  // the map slot; change it with `SetGameMode`
  bool matching = false;
  Ref<SlotPreview> chosenMap;  // on the main screen
  Ref<Text> txtChosenMode;
  Ref<Object> matchingPanel;
  Ref<SlotPreview> matchingMap;
  Ref<Text> txtGameMode;
  Ref<Text> txtMatching;
  Ref<Text> txtTimeMatching;
  Ref<Slider> loadingBar;
  Ref<Object> btnCancelBattle;
  Ref<Object> noInternetPanel;

 private:
  void CheckConenctInternet();
  void ShowMatchingPanel();
  Routine WaitMatching(int maxTimeMatching);
  Routine LoadingScene();

  RoutineHandle ticks;
  bool clickStarted = false;
  bool loaded = false;
};

}  // namespace windup
