/*
 * Runs the Engineer's build menu and fills in the panel about a building. SelectBuild hands a kind
 * to the EngineerController and swaps the choices for the build button, Build places that kind,
 * and CancelBuild steps back. They share indexToBuild, and engineerController must be set before
 * SetTeam, SelectBuild or Build is called.
 */
#include "heroes/buildings/function_panel_controller.h"

#include <algorithm>

#include "core/text.h"
#include "heroes/buildings/blueprint_controller.h"
#include "heroes/character.h"
#include "heroes/classes/engineer_controller.h"
#include "platform/ui/ui.h"

namespace windup {
namespace {

constexpr float kDimmed = 0.5f;

}  // namespace

void FunctionPanelController::OnUpdate() {
  if (!engineerController || engineerController->character->death) {
    // Restored before hiding, or the menu would reopen with the build button in place of the
    // choices.
    ShowChoices();
    return object->SetActive(false);
  }
  for (int kind = 0; kind < kBuildKindCount; ++kind) {
    options[kind]->opacity = engineerController->GetCanBuild(kind) ? 1 : kDimmed;
  }
}

void FunctionPanelController::SetTeam(int team) {
  imgBuildInfor->sprite = buildInforBGR.at(team);
  txtOwnerInfor->text = engineerController->character->characterName;
}

void FunctionPanelController::SetIconBuildInfor(int index) {
  // A negative index, such as the stage -1 of a first build, takes the first icon.
  buildeInforIcon->sprite = buildIcons.at(std::max(index, 0));
}

void FunctionPanelController::ShowBuildInfor(int icon, float health, float fullHealth) {
  BuldInfor->SetActive(true);
  SetIconBuildInfor(icon);
  txtBuildInfor->text = fmt::format("{}/{}", WholeNumberText(health), WholeNumberText(fullHealth));
  // At 90 of 180 the bar is half full; health above the full amount leaves it at 1.
  healthFill->fillAmount = Clamp01(health / fullHealth);
}

void FunctionPanelController::SelectBuild(int index) {
  if (!engineerController->GetCanBuild(index)) return;
  engineerController->SelectABuild(index);
  optionPanel->SetActive(false);
  buildButton->SetActive(true);
  indexToBuild = index;
}

void FunctionPanelController::Build() {
  // Asked again, because the answer may have changed since the kind was selected.
  if (!engineerController->GetCanBuild(indexToBuild)) return;
  if (engineerController->blueprintControllers[indexToBuild]->reject) return;
  engineerController->Build(indexToBuild);
  ShowChoices();
  object->SetActive(false);
}

void FunctionPanelController::CancelBuild() {
  indexToBuild = -1;
  // From the choices this closes the menu; from placing a blueprint it only goes back to the
  // choices.
  optionPanel->IsActive() ? object->SetActive(false) : ShowChoices();
}

void FunctionPanelController::ShowChoices() {
  if (engineerController) engineerController->HideBlueprints();
  optionPanel->SetActive(true);
  buildButton->SetActive(false);
}

}  // namespace windup
