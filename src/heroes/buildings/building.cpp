/*
 * Binds a building to its Engineer and runs the events that all kinds share: setup, the hurried
 * build and the fall. The owner's Setup sends itself to the other clients, where the same checks
 * run before hero, team, health and colour are linked. OnBound comes last, so that overrides can
 * rely on character and team.
 */
#include "heroes/buildings/building.h"

#include "core/match/match_properties.h"
#include "core/net/call_arguments.h"
#include "heroes/buildings/building_health.h"
#include "heroes/hero.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace windup {
namespace {

constexpr RemoteCall<arg::PlayerID> kSetup{"RPC_Setup", To::Others, From::Owner};

constexpr float kBuildBonus = 0.1f;  // of the animation's speed

}  // namespace

void Building::OnCreate() { netView->On(kSetup, this, &Building::Setup); }

bool Building::IsMine() const { return netView->IsMine(); }

void Building::Setup(std::uint8_t characterID) {
  Character* builder = MatchProperties::instance->getCharacter(characterID);
  // Changes nothing on a second call, for an unknown id, or for a hero who is no Engineer or has
  // another network owner than the building.
  if (isBound || !builder || builder->heroID != kEngineer || builder->netView->Owner() != netView->Owner()) {
    return Log::Info("{} cannot belong to player {}", object->name, characterID);
  }
  if (IsMine()) netView->Send(kSetup, characterID);
  isBound = true;
  character = builder;
  team = builder->team;
  health->SetUp(*builder);
  PaintTeam(*object, kTeamColors[team]);
  RaiseDust();
  audioSource->PlayOnce(build);
  OnBound();
}

void Building::BuildsBonus() {
  // The bonuses add up: from a speed of 1, three hits give 1.3.
  animators[0]->speed += kBuildBonus;
  Log::Info("{} builds at speed {:.1f}", object->name, animators[0]->speed);
}

void Building::Death() {
  death = true;
  body->SetEnabled(false);
  audioSource->StopClip();
  RaiseDust();
  for (const Ref<Animator>& animator : animators) {
    // Undoes any build bonus, so that the fall plays at normal speed.
    animator->speed = 1;
    animator->SetTrigger("Death");
  }
}

void Building::RaiseDust() {
  dust->SetActive(false);
  dust->SetActive(true);
}

}  // namespace windup
