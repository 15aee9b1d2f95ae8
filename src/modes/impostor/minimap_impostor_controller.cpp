/*
 * Turns world positions into map positions, dropping the height: in every update for the hero's
 * marker, and once for an icon, when it is added. Icons hang under the marker's parent, so both
 * share one coordinate space.
 */
#include "modes/impostor/minimap_impostor_controller.h"

#include "core/match/arena_manager.h"
#include "heroes/character.h"

namespace windup {

void MinimapImpostorController::OnUpdate() {
  // It appears only once the map has loaded.
  const Ref<Character> target = ArenaManager::instan->playerCharacter;
  if (!target) return;
  const float yaw = EulerAngles(target->object->Rotation()).y;
  // Yaw 0 gives 90 degrees, which turns the marker from right to up; yaw 90 gives 0 and leaves it
  // pointing right.
  mPos->SetLocalPose(OnMap(target->object->Position()), AngleAxis(90 - yaw, kForward));
}

void MinimapImpostorController::AddIcon(const Template& icon, Vec3 place, const std::string& id) {
  CompleteATask(id);
  Object& added = Instantiate(icon);
  added.AttachTo(*mPos->Parent(), OnMap(place));
  taskIcons[id] = added;
}

void MinimapImpostorController::CompleteATask(const std::string& id) {
  // The entry leaves the map here, so a second call with the same id finds nothing.
  if (const auto entry = taskIcons.extract(id)) SetActive(entry.mapped(), false);
}

}  // namespace windup
