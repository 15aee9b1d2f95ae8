#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/match/arena_mode.h"
#include "core/teams.h"
#include "platform/audio/sound.h"
#include "platform/world/engine.h"

namespace windup {

class AIControllerBase;
class Animator;
class AudioSource;
class CameraController;
class Character;
class FloatingTexts;
class GUIController;
class HomeConrtoller;
class ModeRules;
class Slider;
class Sprite;

// One side's bots by slot. The slot after the team's five is for the robots' bomb carrier.
struct AIInteam {
  std::array<Ref<AIControllerBase>, kTeamSize + 1> aIControllerBases;
};

// The controller of a match scene: it loads the map, spawns this client's hero and bots, and runs the countdown, the
// clock and the end of the match.
class ArenaManager : public Component {
 public:
  static inline Instance<ArenaManager> instan;
  static constexpr std::array hints = {
      "When all members of one of the teams die, the match is immediately over",
      "Do not run into the enemy team's home, you will be shot very painfully",
  };
  enum Clip { kEndOfMatch, kTenSeconds, kFiveSeconds, kBattleStarts, kClipCount };

  // Set-up

  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool isPaused) override;

  // Spawning

  void SpawnPlayer();
  void SetAvatarInGUI(const Sprite& avatar, const Sprite& heroClass, Character& character);
  // This client's share of the bots.
  void SpawnBot();
  // Creates a bot from the template "Characters/Bot/<brain>" and gives it its hero.
  AIControllerBase& CreateBot(std::string_view brain, const Template& hero, const Object& place, int team, int slot,
                              int id);

  // Cameras

  // The next security camera, while the local hero is dead.
  void SwitchCam();
  void GetTeamMate();
  void PlayerCharacterTPS();
  void PlayerCharacterFPS();
  // For a closing scene: that camera takes over the picture and the sound for good.
  void CutTo(Object& camera);

  // Countdown and clock

  void StartBattle();
  void PlayAudio(int clip);
  // Unless the player turned music off: before the battle the bases' own tune, and then the match music.
  void PlayMusic();
  // The music of either kind, and the match's one-shots.
  void StopMusic();

  // The end

  void BeginEndGame();
  // The part of the end that halts every hero and bot.
  void StopPlay();
  // The play has stopped, and the result is yet to be shown.
  bool IsInClosingScene() const { return endGame && !endSequenceBegun; }
  void PlayAudioByScore();
  void PlayOutcome(bool won);
  void OnSwitchMaster();
  void SetupButton();
  void LeaveRoom();
  void _GoHome();
  void QuitGame();
  void ConfirmQuitGame();
  void CancelQuitGame();

  // Tallies

  void AddDamageGaven(int attackerID, float damage);
  void AddKilled(int deadID, int killerID);

  Signal<> OnSwitchMasterClient;
  Signal<> OnGameStarted;
  Signal<Character&> OnSpawnCharacter;

  // The scene

  ArenaMode gameMode = ArenaMode::ScoreMatch;
  Ref<ModeRules> rules;                  // none in a score or impostor match
  std::vector<Template> heroes;          // by hero id
  std::string mapName;                   // a scene, or a template
  std::string mapAsset;                  // the bundle that holds it; empty for a part of the app itself
  bool loadSceneActive = true;           // `mapName` is a scene
  PerTeam<Ref<Object>> tranformTeams;    // parents of the players' spawn points
  PerTeam<Ref<Object>> trasformAITeams;  // parents of the bots' spawn points
  Ref<Object> pathPoint;                 // parent of the patrol points
  std::vector<Ref<HomeConrtoller>> homeConrtollers;

  Ref<Object> camFPS;
  Ref<Object> camOverview;
  Ref<Object> cams;  // parent of the security cameras
  Ref<CameraController> cameraController;

  Ref<GUIController> gUIController;
  Ref<Animator> timeAnimator;
  Ref<Slider> loadingBar;
  Ref<Object> loadingPanel;
  Ref<Object> confirmQuitGamePanel;
  Ref<FloatingTexts> textDamageManager;
  PerTeam<Color> teamColors = kTeamColors;

  Ref<AudioSource> audioSource;  // its clip is the match music
  Ref<Object> audioListener;
  std::array<Sound, kClipCount> audioClips;
  Sound victory;
  Sound lose;

  // The match

  Ref<Character> playerCharacter;
  std::uint8_t playerTeam = kRedTeam;
  std::uint8_t playerHero = 0;
  PerTeam<AIInteam> aIInteams;
  std::vector<Ref<AIControllerBase>> aiMineSpawns;  // the bots that this client drives
  bool startedGame = false;
  bool endGame = false;
  int timeWaitBattle = 40;  // seconds left before the battle
  int timeOfMatch = 0;      // seconds
  float currentTime = 0;    // seconds of battle at the last tick
  int maxTimeRespawn = 10;  // seconds; grows during the match

  // Kept when the app goes to the background during the battle; the clock itself runs on through a pause.
  bool paused = false;
  float t1 = 0;          // the match clock then
  float timeBefore = 0;  // seconds of battle then

 private:
  std::uint8_t ChooseTeam() const;
  Routine LoadAssetOfScene();
  Routine FetchMapBundle();
  Routine LoadMapScene();
  void StartInstanceDinamyc();

  int OwnIndex() const;
  void BindLocalHero(Character& hero);
  void AddTauntButtons(const Character& hero);
  Routine WaitSpawnBot();
  bool IsOwnSlot(int slot) const;
  void FillTeam(int team, int taken, int firstID);
  void SpawnMachine();
  void DriveBot(AIControllerBase& bot);
  void ShowSecurityCamera(int index);

  Routine WaitBattleCountDown();
  void OrderBattle();
  Routine CountTime();
  Routine TimeOut();
  Routine WaitOutTimeEndGame(float seconds);

  Routine WaitShowHomeButton();
  Routine WaitQuitGame();
  void QuitGameAndGoHome();

  int startTimeRespawn = 0;
  float startTime = 0;
  int currentCam = 0;
  bool spawnBoted = false;
  bool playEndgameAudio = false;
  bool endSequenceBegun = false;
};

// The mode of the match in progress.
inline bool IsMode(ArenaMode mode) { return ArenaManager::instan && ArenaManager::instan->gameMode == mode; }

}  // namespace windup
