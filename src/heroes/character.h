#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/teams.h"
#include "heroes/character_config.h"
#include "heroes/hero_id.h"
#include "platform/audio/sound.h"
#include "platform/ui/sprite.h"
#include "platform/world/engine.h"

namespace windup {

class Animator;
class AudioSource;
class CharacterControllerM;
class CharacterEquipment;
class CharacterMovement;
class CharacterRPC_Functions;
class CharacterStat;
class Collider;
class GUIController;
class HealthController;
class NetView;
class Ragdoll;
class TPSLookAt;
class UIOnHealthController;

// How a hero's hits tell on the victim. It is also the number of the victim's fall.
enum DamageType : std::uint16_t { kPlainDamage, kBlastDamage, kPiercingDamage, kFireDamage };

// The hub of one hero or robot in a match: who it is, and where its parts are. Include heroes/hero.h to reach them.
class Character : public Component {
 public:
  static constexpr int kNoRow = -1;

  void OnCreate() override;
  void OnStart() override;

  // Gives it its identity and enters it into the match. Runs once on every client.
  void SetInfor(std::uint8_t newTeam, const std::string& name, std::uint8_t id);
  // Binds a bot's hero to the brain in a slot of its team.
  void SetParentAndSkin(std::uint8_t index, std::uint8_t botTeam, int aiViewID);

  // Ends, on this client, the firing, walking and jumping in which a client that has gone left it.
  void StandStill();
  void PlayAudioOnShot(int index);
  void PlayAudioRandom();

  // This client decides for it.
  bool IsMine() const;
  // It is the one that this client's player plays.
  bool IsLocalPlayer() const { return static_cast<bool>(gUIController); }
  bool IsBot() const;
  Animator& BodyAnimator() const;

  // The template

  HeroId heroID = kScout;
  std::string heroName;
  CharacterConfig characterConfig;  // replaced by the title's record when the hero is created
  DamageType damageType = kPlainDamage;
  bool isROBOT = false;
  bool hasUltimate = false;
  PerTeam<Sprite> heroAvatar;
  PerTeam<Sprite> ultimateIcon;
  PerTeam<Sprite> heroPic;
  std::vector<Sound> audioClips;  // its voice; the first is never picked at random
  Sound tauntMusicClip;

  Ref<CharacterControllerM> characterController;
  Ref<CharacterMovement> characterMovement;
  Ref<CharacterStat> characterStat;
  Ref<HealthController> healthController;
  Ref<Collider> capsuleCollider;  // a bot's body, in place of the mover
  Ref<Object> takeDamage;         // the hit box
  Ref<Object> camFPSPos;
  Ref<Ragdoll> ragdoll;  // optional
  Ref<Object> shadow;    // optional

  // Found when it is created

  Ref<NetView> netView;
  Ref<CharacterEquipment> characterEquipment;
  Ref<CharacterRPC_Functions> characterRPC_Functions;
  Ref<AudioSource> audioSource;
  Ref<UIOnHealthController> UIOnHead;
  Ref<TPSLookAt> tPSLookAt;

  // The match

  std::uint8_t playerID = 0;
  std::uint8_t team = kRedTeam;
  std::uint8_t enemyTeam = kBlueTeam;
  std::string characterName;
  Ref<GUIController> gUIController;  // of the local player's hero alone
  int indexInGui = kNoRow;           // its row on the board
  float distanceActtack = 0;         // the range of the weapon in hand
  bool death = false;
  bool FPSMode = false;

 private:
  void TakeTuning();
  void WearTeamColours();
  void RideOn(Object& brain);

  bool hasIdentity = false;
};

}  // namespace windup
