/*
 * Puts up buildings by two roads that meet in `Erect`. The local player's ability opens the menu,
 * for which `SelectABuild` shows a blueprint and `Build` places it; each kind then cools down by
 * itself in `canFunctions`. A bot's ability looks for a free spot and sets a sentry there under
 * the ability's common cooldown. Beside this, a routine on the local player's client describes the
 * engineer's own building in sight every half second.
 */
#include <algorithm>

#include "core/layers.h"
#include "core/match/arena_manager.h"
#include "heroes/buildings/blueprint_controller.h"
#include "heroes/buildings/dispenser_controller.h"
#include "heroes/buildings/function_panel_controller.h"
#include "heroes/buildings/sentry_controller.h"
#include "heroes/buildings/staged_health.h"
#include "heroes/buildings/teleport_controller.h"
#include "heroes/classes/engineer_controller.h"
#include "heroes/hero.h"
#include "heroes/hud/gui_controller.h"
#include "platform/physics/physics.h"
#include "platform/realtime/realtime.h"
#include "platform/ui/ui.h"

namespace windup {
namespace {

constexpr float kDropDistance = 3;  // in front of a bot
constexpr float kDropDepth = 10;
constexpr float kRoomHeight = 2;  // a bot's sentry needs a ball of free space this high up
constexpr float kRoomRadius = 1;
constexpr float kInforRange = 6;
constexpr float kInforInterval = 0.5f;  // seconds

}  // namespace

FunctionPanelController& EngineerController::Menu() const { return *character->gUIController->functionPanel; }

void EngineerController::StartBuilding() {
  canFunctions.fill(true);
  if (!character->IsLocalPlayer()) return;
  Menu().engineerController = this;
  Menu().SetTeam(character->team);
  StartRoutine(WatchBuildings());
}

void EngineerController::Ultimate() {
  if (!canUltimate || character->death || !character->IsMine()) return;
  if (!ArenaManager::instan->startedGame) {
    // The local player's taunt costs no cooldown, so the ability stays ready.
    if (!character->IsLocalPlayer()) StartCooldown();
    Fun();
  } else if (character->IsLocalPlayer()) {
    if (!HoldsWrench()) character->gUIController->SwitchWepon0();
    Menu().object->SetActive(true);
  } else {
    DropSentry();
  }
}

// A sentry inside a wall could shoot out and never be hit, so a bot waits for a place with room.
void EngineerController::DropSentry() {
  const Vec3 chest = object->Position() + kUp * kRoomHeight;
  const Vec3 site = chest + object->Forward() * kDropDistance;
  const LayerMask ground = character->characterMovement->groundMask;
  // The line finds a wall between bot and site; the ball, from 1 to 3 units above the bot's level,
  // finds whatever fills the site itself.
  if (Physics::CastLine(chest, site, ground) ||
      Physics::AnyInSphere(site, kRoomRadius, ground | MaskOf(kTargetLayer))) {
    return;
  }
  // Starting 2 up and reaching 12 down, the ray accepts ground up to 10 units below the bot.
  // Without a hit no cooldown starts, so the bot may try again.
  const auto hit = Physics::CastRay(site, kDown, kRoomHeight + kDropDepth, ground);
  if (!hit) return;
  Erect(kSentry, hit->point, object->Rotation());
  StartCooldown();
}

bool EngineerController::GetCanBuild(int index) const {
  if (index < 0 || index >= kBuildKindCount) return false;
  // In the order of `BuildKind`: sentries have no limit here, the others one each. With an
  // entrance standing, its slot stays shut even after the cooldown.
  const PerBuildKind<bool> hasRoom = {true, !teleportEnter, !teleportExit, !dispenserController};
  return canFunctions[index] && hasRoom[index];
}

void EngineerController::SelectABuild(int index) {
  HideBlueprints();
  blueprintControllers.at(index)->object->SetActive(true);
}

void EngineerController::HideBlueprints() {
  for (const Ref<BlueprintController>& blueprint : blueprintControllers) blueprint->object->SetActive(false);
}

void EngineerController::Build(int indexToBuild) {
  if (indexToBuild < 0 || indexToBuild >= kBuildKindCount) return;
  const auto kind = static_cast<BuildKind>(indexToBuild);
  const Object& blueprint = *blueprintControllers[kind]->object;
  // Hiding only deactivates the blueprint, so its place can still be read below.
  HideBlueprints();
  Erect(kind, blueprint.Position(), blueprint.Rotation());
  StartRoutine(CoolDown(kind));
}

// A teleporter enters itself here as it is set up, on every client.
void EngineerController::Erect(BuildKind kind, Vec3 position, Quat rotation) {
  Object& erected = Current<Realtime>().Create(kBuildingTemplatePaths[kind], position, rotation);
  if (kind == kSentry) sentry = erected.Get<SentryController>();
  if (kind == kDispenser) dispenserController = erected.Get<DispenserController>();
  erected.Get<Building>()->Setup(character->playerID);
}

Routine EngineerController::CoolDown(BuildKind kind) {
  const Ref<Text> counter = character->IsLocalPlayer() ? Menu().txtColldowns[kind] : nullptr;
  canFunctions[kind] = false;
  // With a wait of 10 the counter runs from 10 to 1 and the slot opens after 10 seconds; a wait of
  // zero opens it at once.
  for (int left = timeWaitUltimate; left > 0; --left) {
    if (counter) counter->text = std::to_string(left);
    co_await Seconds(1);
  }
  if (counter) counter->text = "-";
  canFunctions[kind] = true;
  ReCanUltimate();
}

Routine EngineerController::WatchBuildings() {
  while (true) {
    DescribeBuildingInSight();
    co_await Seconds(kInforInterval);
  }
}

// Whatever else is in the way leaves the panel as it is.
void EngineerController::DescribeBuildingInSight() {
  FunctionPanelController& menu = Menu();
  const Object& eye = *character->camFPSPos;
  const auto hit = Physics::CastRay(eye.Position(), eye.Forward(), kInforRange, buildMark, Triggers::Include);
  const Building* seen = hit ? hit->object->GetInParents<Building>() : nullptr;
  // Nothing in range, a dead hero or another engineer's building hides the panel.
  if (!hit || character->death || (seen && seen->character != character)) return menu.BuldInfor->SetActive(false);
  if (!seen) return;

  const float health = seen->health->currentHealth;
  if (const auto* teleporter = seen->object->Get<TeleportController>()) {
    menu.ShowBuildInfor(menu.kEntranceIcon + int{teleporter->portType}, health, seen->health->maxHealth);
  } else {
    const auto* gun = seen->object->Get<SentryController>();
    // A sentry's icon number is its stage, held at `kTopLevel`; what is neither teleporter nor
    // sentry counts as a dispenser.
    const int icon = gun ? std::min(gun->stage, gun->kTopLevel) : menu.kDispenserIcon;
    // Both kinds shown here must carry a `StagedHealth`.
    menu.ShowBuildInfor(icon, health, seen->object->Get<StagedHealth>()->NextStageHealth());
  }
}

}  // namespace windup
