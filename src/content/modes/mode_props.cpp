/*
 * Makes the team-coloured props of the modes, and gives a hero what the current mode needs. `Dyed`
 * is the base of the coloured models: `AddDyedModel` applies it to every part, and the lunch tins
 * are built from that. What a hero gets is made hidden and handed to its controllers.
 */
#include "content/modes/mode_props.h"

#include "core/match/arena_manager.h"
#include "heroes/hero.h"
#include "modes/impostor/ghost_look.h"
#include "platform/animation/animator.h"
#include "platform/render/add_model.h"
#include "platform/render/mesh_renderer.h"

namespace windup {
namespace {

constexpr float kCarriedHeight = 5.2f;  // over the tallest hat
constexpr float kCarriedScale = 1.2f;
constexpr float kHaloHeight = 4.5f;
constexpr Color kGhostColor = Rgb(0xe4f6ff, 0.55f);

// A hero carries a tin for both teams from the start, hidden, so taking a flag needs no new
// object.
void AddCarriedFlags(Character& hero) {
  for (const int team : {kRedTeam, kBlueTeam}) {
    Object& tin = AddLunchTin(*hero.characterMovement->TPS, team, kCarriedHeight, kCarriedScale);
    tin.SetActive(false);
    hero.characterController->valiVisuals[team] = tin;
  }
}

void AddGhost(Character& hero) {
  Object& body = *hero.characterMovement->TPS;
  Object& ghost = hero.object->AddChild("Ghost");
  ghost.SetActive(false);
  GhostLook& look = ghost.Add<GhostLook>();
  look.figure = hero.object;
  look.materials = GhostMaterials(kGhostColor);
  // The halo goes on the body rather than on the ghost object, so the two are hidden separately.
  look.halo = AddModel(body, "props/halo");
  look.halo->SetLocalPosition(kUp * kHaloHeight);
  look.halo->SetActive(false);
  hero.healthController->ghost = ghost;
}

}  // namespace

// Works on its own copy of the list, and leaves materials with other names as they are.
Materials Dyed(Materials materials, Color color) {
  for (Material& material : materials) {
    if (material.name != "team" && material.name != "glass") continue;
    // With the new name a material no longer matches the test above, so its first colour stays.
    material.name = "dyed";
    material.color = color;
    // Blended materials become unlit, and the opaque paint stays lit.
    material.unlit = material.blend;
  }
  return materials;
}

Object& AddDyedModel(Object& parent, std::string_view path, int team) {
  Object& model = AddModel(parent, path);
  for (MeshRenderer* part : model.GetAllInChildren<MeshRenderer>()) {
    part->materials = Dyed(part->materials, kTeamColors[team]);
  }
  return model;
}

Object& AddLunchTin(Object& parent, int team, float height, float scale) {
  // Height and scale sit on the perch, so the model inside keeps its own local placement.
  Object& perch = parent.AddChild("LunchTin", kUp * height);
  perch.SetLocalScale(Vec3(scale));
  AddDyedModel(perch, "props/lunch_tin", team).name = "item";
  perch.Add<Animator>("motion/hover");
  return perch;
}

void AddModeLooks(Character& hero) {
  if (IsMode(ArenaMode::CaptureTheFlag)) AddCarriedFlags(hero);
  if (IsMode(ArenaMode::Impostor)) AddGhost(hero);
}

}  // namespace windup
