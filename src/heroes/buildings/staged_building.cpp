#include "heroes/buildings/staged_building.h"

#include "core/match/match_properties.h"
#include "heroes/buildings/building_health.h"
#include "heroes/buildings/building_stage.h"
#include "heroes/hero.h"
#include "platform/physics/character_mover.h"

namespace windup {
namespace {

constexpr RemoteCall<> kUpgrade{"RPC_Upgrade", To::Others, From::Owner};

}  // namespace

void StagedBuilding::OnCreate() {
  Building::OnCreate();
  netView->On(kUpgrade, this, &StagedBuilding::RPC_Upgrade);
  ShowStage(0);
}

// Its own team walks through it: they could not knock it down if it stood in a doorway.
void StagedBuilding::OnBound() {
  for (const Ref<Character>& hero : MatchProperties::instance->characters) {
    if (hero && hero->team == team) body->Ignore(*hero->object->Get<CharacterMover>());
  }
}

void StagedBuilding::ShowStage(int index) {
  for (int each = 0; each < std::ssize(refrences); ++each) refrences[each]->SetActive(each == index);
}

void StagedBuilding::BuildCompleted(int index) {
  if (death || index <= stage || index >= std::ssize(refrences)) return;
  building = false;
  stage = index;
  audioSource->PlayOnce(ready);
  if (index > 0) return;
  health->StartRun();
  animators[0]->speed = 1;
  realdy = true;
  StartWork();
}

void StagedBuilding::Upgrade() {
  if (!CanUpgrade()) return Log::Info("{} cannot be upgraded from stage {}", object->name, stage);
  if (IsMine()) netView->Send(kUpgrade);
  building = true;
  ShowStage(stage + 1);
  RaiseDust();
  audioSource->PlayOnce(upgradeSounds.at(stage));
}

// A copy that is still assembling the stage before catches up first, or it would stay a level behind.
void StagedBuilding::RPC_Upgrade() {
  if (building && stage + 1 < kTopLevel) refrences[stage + 1]->Get<BuildingStage>()->BuildCompleted();
  Upgrade();
}

void StagedBuilding::Death() {
  Building::Death();
  realdy = false;
  for (const Ref<Object>& model : refrences) model->Get<BuildingStage>()->ShutDown();
}

}  // namespace windup
