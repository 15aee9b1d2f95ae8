/*
 * Turns the named events of an animator into calls on the hero found above this object, or on that
 * hero's controller. A model without a hero reacts to the end of a dance alone, through
 * `characterStat` and the home screen. Names that match nothing are ignored.
 */
#include "heroes/visuals/animator_helper.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "frontend/home/home_manager.h"
#include "heroes/classes/sniper_controller.h"
#include "heroes/hero.h"

namespace windup {
namespace {

// Followed by the number of the voice clip, as in "PlayAudioOnShot_2".
constexpr std::string_view kVoiceEvent = "PlayAudioOnShot_";

// All that follows the prefix must be a number: "PlayAudioOnShot_2" gives 2, while
// "PlayAudioOnShot_" and "PlayAudioOnShot_2b" give nothing.
std::optional<int> VoiceOf(std::string_view event) {
  if (!event.starts_with(kVoiceEvent)) return std::nullopt;
  event.remove_prefix(kVoiceEvent.size());
  int index = 0;
  const auto [end, error] = std::from_chars(event.data(), event.data() + event.size(), index);
  if (error != std::errc() || end != event.data() + event.size()) return std::nullopt;
  return index;
}

}  // namespace

void AnimatorHelper::OnCreate() {
  character = object->GetInParents<Character>();
  object->Get<Animator>()->onEvent.Connect(this, &AnimatorHelper::OnEvent);
}

void AnimatorHelper::OnEvent(const std::string& name) {
  // Comes before the check for a hero, since a model without one dances too.
  if (name == "EndDance") return EndDance();
  if (!character) return;

  const Ref<CharacterControllerM> controller = character->characterController;
  if (name == "Fire" || name == "FireTypeActive") {
    if (!character->death) controller->_Shoot();
  } else if (name == "FinishFire" || name == "FinishFireTypeActive") {
    // Unlike the start of a shot, its end is passed on for a dead hero too.
    controller->_EndShoot();
  } else if (name == "FinishReloadBow") {
    if (auto* sniper = controller.As<SniperController>()) sniper->FinishReloadBow();
  } else if (name == "ActiveDamageNear") {
    // The routine belongs to the controller, not to this component.
    if (controller->damageNear && !character->death) controller->StartRoutine(controller->ActiveDamageNear());
  } else if (const std::optional<int> voice = VoiceOf(name)) {
    character->PlayAudioOnShot(*voice);
  }
}

void AnimatorHelper::EndDance() {
  if (character) {
    character->characterController->_DanceEnd();
  } else if (characterStat) {
    SetActive(characterStat->weapon, true);
    if (HomeManager::instan) HomeManager::instan->checkEndDance();
  }
}

}  // namespace windup
