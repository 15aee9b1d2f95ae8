#pragma once

#include <string>
#include <vector>

#include "frontend/confirm_panel.h"
#include "frontend/home/hero_figures.h"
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
};

}  // namespace windup
