#include "heroes/cameras/first_person_clearance.h"

#include <algorithm>

#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"
#include "heroes/character.h"
#include "platform/render/camera.h"

namespace windup {
namespace {

constexpr float kFigureHeight = 3.4f;
// From the axis of a figure's body: its radius, and what its hat, arms and weapon add to that.
constexpr float kFigureReach = 1.6f;

float DistanceToAxis(Vec3 point, Vec3 feet) {
  const float along = std::clamp(point.y - feet.y, 0.f, kFigureHeight);
  return Distance(point, feet + kUp * along);
}

}  // namespace

void FirstPersonClearance::OnLateUpdate() {
  Camera* lens = object->Get<Camera>();
  if (!lens || !ArenaManager::instan || !MatchProperties::instance) return;
  const Character* own = ArenaManager::instan->playerCharacter.Get();
  lens->unseen.clear();
  for (const Ref<Character>& figure : MatchProperties::instance->characters) {
    if (!figure || figure.Get() == own) continue;
    if (DistanceToAxis(object->Position(), figure->object->Position()) < kFigureReach)
      lens->unseen.emplace_back(figure->object);
  }
}

}  // namespace windup
