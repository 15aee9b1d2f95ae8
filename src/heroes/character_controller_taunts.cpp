/*
 * Runs a taunt from start to finish. `Dance` turns the look-at off, shows the body in third person
 * without its weapon and hands its movement to the animation; `_DanceEnd`, which `CancelDance`
 * also calls, takes these changes back. `dancing` keeps the end from running twice, and
 * `lastDanceID` tells whether the match music has to come back.
 */
#include "core/match/arena_manager.h"
#include "heroes/cameras/tps_look_at.h"
#include "heroes/hero.h"
#include "heroes/hud/gui_controller.h"

namespace windup {
namespace {

constexpr int kLastRandomDance = 6;
constexpr int kDanceWithMusic = 6;
constexpr int kDanceWithProp = 8;

}  // namespace

void CharacterControllerM::Fun() { Dance(Random::Int(0, kLastRandomDance)); }

bool CharacterControllerM::OwnsMatchMusic() const {
  return character->IsLocalPlayer() && lastDanceID == kDanceWithMusic;
}

void CharacterControllerM::ReturnMatchMusic() {
  if (!OwnsMatchMusic()) return;
  ArenaManager::instan->audioSource->Stop();
  ArenaManager::instan->PlayMusic();
}

void CharacterControllerM::Dance(std::uint8_t danceId) {
  if (character->death || character->isROBOT) return;
  // A new taunt may cut off the one with music, so the match music returns before `lastDanceID`
  // forgets which taunt it was.
  if (dancing) ReturnMatchMusic();
  dancing = true;
  lastDanceID = danceId;
  character->tPSLookAt->SetEnabled(false);
  if (character->IsMine()) character->characterRPC_Functions->SendDance(danceId);
  if (OwnsMatchMusic()) {
    ArenaManager::instan->StopMusic();
    ArenaManager::instan->audioSource->PlayOnce(character->tauntMusicClip);
  }

  SwitchTPS();
  SetActive(character->characterStat->tauntProp, danceId == kDanceWithProp);
  character->characterMovement->StartDancing();
  if (animator) animator->rootMotion = true;
  SetActive(weapon, false);

  Animator& body = character->BodyAnimator();
  body.SetBool("Dancing", true);
  body.SetInteger("DanceId", danceId);
  body.SetTrigger("Dance");
}

void CharacterControllerM::CancelDance() {
  if (character->IsMine()) character->characterRPC_Functions->SendCancelDance();
  character->BodyAnimator().SetBool("Dancing", false);
  _DanceEnd();
}

void CharacterControllerM::_DanceEnd() {
  if (character->isROBOT || !dancing) return;
  if (IsMode(ArenaMode::Impostor) && ArenaManager::instan->endGame) {
    Fun();
    dancing = false;
    return;
  }

  SetActive(character->characterStat->tauntProp, false);
  SwitchFPS();
  character->characterMovement->FinishDancing();
  dancing = false;
  if (animator) animator->rootMotion = false;
  // Root motion may have carried the model away from the hero, so it goes back to the origin once
  // nothing moves it any more.
  character->characterMovement->TPS->SetLocalPose(kZero, kNoRotation);
  SetActive(weapon, true);
  character->tPSLookAt->SetEnabled(true);

  ReturnMatchMusic();
}

}  // namespace windup
