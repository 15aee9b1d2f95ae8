/*
 * Gives the Engineer a building site ahead of him for each kind of building. A site carries a
 * hidden blueprint, made of trigger volumes that notice obstacles, two tinted ghosts and the
 * controller that works with them. The corner points for measuring the ground hang on the site
 * itself, outside the part that is hidden.
 */
#include "content/buildings/blueprints.h"

#include "core/layers.h"
#include "heroes/buildings/blueprint_controller.h"
#include "heroes/classes/engineer_controller.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/add_model.h"
#include "platform/render/mesh_renderer.h"

namespace windup {
namespace {

constexpr Color kFitColor = Rgb(0x7dffa0, 0.7f);
constexpr Color kUnfitColor = Rgb(0xff5a3c, 0.7f);
constexpr float kCornerHeight = 1.5f;  // half of their rays' length
constexpr float kSteepestRise = 0.7f;  // from corner to corner
constexpr float kClearFrom = 0.6f;     // the heights between which nothing may be in the way
constexpr float kClearTo = 3.5f;

struct Plan {
  const char* model;
  float distance;  // from the Engineer
  float width;
};

// The pads lie further off, where he sees them without looking down.
constexpr PerBuildKind<Plan> kPlans = {{{"buildings/sentry_1", 5.2f, 1.8f},
                                        {"buildings/teleport_enter", 7, 2.6f},
                                        {"buildings/teleport_exit", 7, 2.6f},
                                        {"buildings/dispenser_1", 5.2f, 1.8f}}};

void AddGhost(Object& parent, const char* model, const char* name, Color color) {
  Object& ghost = AddModel(parent, model);
  ghost.name = name;
  ghost.SetLayerOfTree(kDefaultLayer);
  // Every renderer in the tree gets the ghost's materials, so no part of the model keeps its own
  // look.
  for (MeshRenderer* renderer : ghost.GetAllInChildren<MeshRenderer>()) renderer->materials = GhostMaterials(color);
}

// It reaches back to the Engineer, so that he cannot build through a wall, and down to another building's pad.
void AddClearance(Object& blueprint, const Plan& plan) {
  const float height = kClearTo - kClearFrom;
  // The room spans heights 0.6 to 3.5: it is 2.9 high, with its centre at 2.05. The reach is a
  // thin bar at height 3 that runs back over the whole distance, for a sentry from 0 to -5.2.
  const BoxShape room{{plan.width, height, plan.width}, kUp * (kClearFrom + height / 2)};
  const BoxShape reach{{0.2f, 0.2f, plan.distance}, {0, kClearTo - 0.5f, -plan.distance / 2}};
  for (const BoxShape& shape : {room, reach}) {
    blueprint.Add<Collider>(shape, Collider::Kind::Trigger).noticesScenery = true;
  }
  // This box spans heights 0.3 to 0.9, and so touches a teleporter's pad, which is 0.38 high and
  // would slip under the room above. It is not told to notice scenery, as the other two are.
  blueprint.Add<Collider>(BoxShape{{plan.width, kClearFrom, plan.width}, kUp * kClearFrom}, Collider::Kind::Trigger);
}

BlueprintController& AddBlueprint(Object& engineer, const Plan& plan) {
  Object& site = engineer.AddChild("Site", kForward * plan.distance);
  Object& root = site.AddChild("Blueprint");
  root.SetActive(false);
  root.SetLayer(kBlueprintLayer);
  AddClearance(root, plan);
  AddGhost(root, plan.model, "fit", kFitColor);
  AddGhost(root, plan.model, "unfit", kUnfitColor);

  BlueprintController& blueprint = root.Add<BlueprintController>();
  blueprint.animator = root.Add<Animator>("motion/blueprint");
  blueprint.groundMask = MaskOf(kGroundLayer);
  blueprint.doDoc = kSteepestRise;
  for (int corner = 0; corner < BlueprintController::kCornerCount; ++corner) {
    // Quarter turns of one offset give the four corners. For a width of 1.8 they lie 0.9 from the
    // centre along both axes, 1.5 above the site.
    const Vec3 offset = Euler(0, 90.f * corner, 0) * Vec3(plan.width / 2, kCornerHeight, plan.width / 2);
    blueprint.drawnPoints[corner] = site.AddChild("Corner", offset);
  }
  return blueprint;
}

}  // namespace

void AddBlueprints(EngineerController& engineer) {
  for (int kind = 0; kind < kBuildKindCount; ++kind) {
    engineer.blueprintControllers[kind] = AddBlueprint(*engineer.object, kPlans[kind]);
  }
  engineer.buildMark = kSceneryMask | MaskOf(kHitBoxLayer);
}

}  // namespace windup
