/*
 * Takes the animator's word that one stage's model is assembled, passes it to the building above,
 * and swaps the parts shown meanwhile for the finished ones.
 */
#include "heroes/buildings/building_stage.h"

#include "heroes/buildings/staged_building.h"
#include "platform/animation/animator.h"

namespace windup {

void BuildingStage::OnCreate() {
  object->Get<Animator>()->OnEvent("BuildCompleted", {this, &BuildingStage::BuildCompleted});
  for (const Ref<Object>& part : onWhenBuiled) part->SetActive(false);
}

void BuildingStage::BuildCompleted() {
  StagedBuilding& controller = *object->GetInParents<StagedBuilding>();
  // The event can still come while a destroyed building's animation plays, and must not bring the
  // finished parts back.
  if (controller.death) return;
  SetEnabled(true);
  controller.BuildCompleted(index);
  for (const Ref<Object>& part : offWhenBuiled) part->SetActive(false);
  for (const Ref<Object>& part : onWhenBuiled) part->SetActive(true);
}

void BuildingStage::ShutDown() {
  SetEnabled(false);
  for (const Ref<Object>& part : onWhenBuiled) part->SetActive(false);
}

}  // namespace windup
