#include "heroes/visuals/animator_helper.h"

#include "frontend/home/home_manager.h"
#include "heroes/classes/sniper_controller.h"
#include "heroes/hero.h"

namespace windup {

void AnimatorHelper::OnCreate() {
  character = object->GetInParents<Character>();
  object->Get<Animator>()->onEvent.Connect(this, &AnimatorHelper::OnEvent);
}

void AnimatorHelper::OnEvent(const std::string& name) {
  if (name == "EndDance") return EndDance();
  if (!character) return;

  const Ref<CharacterControllerM> controller = character->characterController;
  if (name == "Fire" || name == "FireTypeActive") {
    if (!character->death) controller->_Shoot();
  } else if (name == "FinishFire" || name == "FinishFireTypeActive") {
    controller->_EndShoot();
  } else if (name == "FinishReloadBow") {
    if (auto* sniper = controller.As<SniperController>()) sniper->FinishReloadBow();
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
