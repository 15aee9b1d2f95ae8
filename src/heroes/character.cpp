/*
 * Wires a hero's parts together and brings it into the match. Creation takes the tuning and finds
 * the components; SetInfor then gives the identity, the colours and the player's display, and
 * starts the controller and the health last. SetParentAndSkin ties a bot's hero to a brain, whose
 * object it rides on from then on. The owner sends both of these calls on to the network, and both
 * refuse to run twice.
 */
#include "heroes/character.h"

#include "bots/ai_controller_base.h"
#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"
#include "core/state/game_manager_all.h"
#include "heroes/cameras/tps_look_at.h"
#include "heroes/hero.h"
#include "heroes/hud/gui_controller.h"
#include "heroes/ui_on_health_controller.h"
#include "heroes/visuals/ragdoll.h"
#include "platform/physics/character_mover.h"
#include "platform/realtime/realtime.h"
#include "platform/realtime/state_stream.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/device.h"

namespace windup {
namespace {

// Levels 0 and 1 get the simple shadow; in the robots mode any level does.
constexpr int kHighestQualityWithSimpleShadow = 1;

}  // namespace

bool Character::IsMine() const { return netView->IsMine(); }
bool Character::IsBot() const { return characterMovement->isBot; }
Animator& Character::BodyAnimator() const { return *characterMovement->TPSAnimator; }

void Character::OnCreate() {
  TakeTuning();
  UIOnHead = healthController->HeadUI->Get<UIOnHealthController>();
  audioSource = object->Get<AudioSource>();
  characterRPC_Functions = object->Get<CharacterRPC_Functions>();
  netView = object->Get<NetView>();
  characterEquipment = object->Get<CharacterEquipment>();
  tPSLookAt = object->GetInChildren<TPSLookAt>();
}

// CharacterControllerM::OnCreate copies its values out of characterConfig and characterStat, so a
// change made after that does not reach it. Without a usable record the template's characterConfig
// stands, and the stats are filled from it in the same way.
void Character::TakeTuning() {
  const CharacterConfig* tuning = GameManagerAll::instan->listCharacters.Find(heroName);
  if (tuning && tuning->IsUsable()) {
    characterConfig = *tuning;
  } else {
    Log::Error("The title data has no usable tuning for {}, which takes its template's", heroName);
  }
  characterStat->speed = characterConfig.speed;
  characterStat->damage = characterConfig.damage;
  characterStat->maxHealth = characterConfig.maxHealth;
}

void Character::OnStart() {
  if (IsMode(ArenaMode::Robots) || Current<Device>().qualityLevel <= kHighestQualityWithSimpleShadow) {
    SetActive(shadow, true);
  }
}

void Character::SetInfor(std::uint8_t newTeam, const std::string& name, std::uint8_t id) {
  if (std::exchange(hasIdentity, true)) return Log::Info("{} was given a second identity", characterName);
  // Sent by the owner alone, so a client that runs this on hearing of the identity does not send
  // it round again.
  if (IsMine()) characterRPC_Functions->SendSetInfor(newTeam, name, id);
  team = newTeam;
  enemyTeam = EnemyOf(team);
  playerID = id;
  characterName = name;
  // A hero that the match does not take in keeps its name and team but is neither painted nor
  // started.
  if (!MatchProperties::instance->AddCharacter(*this)) return;

  WearTeamColours();
  if (!isROBOT) {
    if (IsMode(ArenaMode::Impostor)) UIOnHead->ShowName(name);
    ArenaManager::instan->SetAvatarInGUI(heroAvatar[team], ultimateIcon[team], *this);
  }
  // Goes by gUIController, which must be set by now, or the player's own hero is treated like
  // anybody else's.
  if (IsLocalPlayer()) {
    gUIController->SetTeam(team);
    // While it lives, nothing but the player moves their own hero: no test key takes its feet.
    if (ragdoll) ragdoll->isMainCharacter = true;
  }
  characterController->StartRun();
  healthController->StartRun();
}

// A robot stays bare tin, all but its weapon.
void Character::WearTeamColours() {
  if (!isROBOT) return PaintTeam(*object, kTeamColors[team]);
  for (const Ref<Object>& weapon : characterController->weapons) PaintTeam(*weapon, kTeamColors[team]);
}

void Character::SetParentAndSkin(std::uint8_t index, std::uint8_t botTeam, int aiViewID) {
  if (IsBot()) return Log::Info("{} was bound to a second brain", characterName);
  team = botTeam;
  Ref<AIControllerBase>& slot = ArenaManager::instan->aIInteams.at(team).aIControllerBases.at(index);
  // The owner's slot must already hold the brain; other clients look it up by its view and fill
  // the slot themselves.
  if (IsMine()) {
    characterRPC_Functions->SendSetParent(index, team, aiViewID);
  } else {
    const NetView* view = Current<Realtime>().FindView(aiViewID);
    AIControllerBase* brain = view ? view->object->Get<AIControllerBase>() : nullptr;
    // The slot stays as it was unless the brain exists, has no character yet and belongs to the
    // same client as this hero.
    if (!brain || brain->character || view->Owner() != netView->Owner()) return;
    slot = brain;
  }
  characterMovement->characterController->SetEnabled(false);
  slot->SetUpAi(team, *this);
  capsuleCollider->SetEnabled(true);
  RideOn(*slot->object);
}

// From now on the brain's object carries the position over the network.
void Character::RideOn(Object& brain) {
  netView->ClearObserved();
  // With these left on, the hero's own streams could set its state against the movement of the
  // brain that it is attached to.
  for (StateStream* stream : object->GetAllInChildren<StateStream>()) stream->SetEnabled(false);
  object->AttachTo(brain);
}

void Character::StandStill() {
  characterController->CeaseFire();
  characterController->_EndShoot();
  BodyAnimator().SetBool("Shoot", false);
  characterMovement->ShowWalk(0, 0);
  characterMovement->ShowJump(false);
}

void Character::PlayAudioOnShot(int index) {
  // An index outside the list plays nothing, so callers need not know how many clips a hero has.
  if (index >= 0 && index < std::ssize(audioClips)) audioSource->PlayOnce(audioClips[index]);
}

// One draw in as many as there are clips stays silent.
void Character::PlayAudioRandom() {
  // With 4 clips the draw is 1 to 4: 1, 2 and 3 play, and 4 is past the end and stays silent.
  const int index = Random::Int(1, static_cast<int>(audioClips.size()));
  if (index < std::ssize(audioClips)) audioSource->PlayOnce(audioClips[index]);
}

}  // namespace windup
