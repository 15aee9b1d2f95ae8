/*
 * Finds a place for a hero to appear without standing inside another one. The wanted place is
 * tested first, and only if it is taken are the team's spawn points gathered, sorted by distance
 * and tested in turn.
 */
#include "core/match/spawn_room.h"

#include <algorithm>

#include "core/match/arena_manager.h"
#include "core/match/match_properties.h"
#include "heroes/character.h"

namespace windup {
namespace {

constexpr float kBodyRoom = 2.2f;    // between the axes of two heroes that stand clear of each other
constexpr float kBodyHeight = 3.4f;  // heroes farther above each other than this do not meet

bool IsTaken(Vec3 place, const Character* arriving) {
  return std::ranges::any_of(MatchProperties::instance->characters, [&](const Ref<Character>& other) {
    // The arriving hero must not block its own place, and dead or inactive ones take up no room.
    if (!other || other.Get() == arriving || other->death || !other->object->IsActive()) return false;
    const Vec3 offset = other->object->Position() - place;
    // An offset of (1.5, 1, 1.5) is 2.12 on the flat and blocks; with a height of 4 it does not.
    return std::abs(offset.y) < kBodyHeight && glm::length(Flattened(offset)) < kBodyRoom;
  });
}

std::vector<Vec3> SpawnPointsOf(int team) {
  const ArenaManager& arena = *ArenaManager::instan;
  std::vector<Vec3> points;
  for (const Ref<Object>& group : {arena.tranformTeams.at(team), arena.trasformAITeams.at(team)}) {
    if (!group) continue;
    for (const Object* point : group->Children()) points.push_back(point->Position());
  }
  return points;
}

}  // namespace

Vec3 FreeSpawnPlace(int team, Vec3 wanted, const Character* arriving) {
  // The range check also protects the at() lookups in SpawnPointsOf, which throw for a bad team.
  if (!IsTaken(wanted, arriving) || team < 0 || team >= kTeamCount) return wanted;
  std::vector<Vec3> points = SpawnPointsOf(team);
  std::ranges::sort(points, {}, [&](Vec3 point) { return Distance(point, wanted); });
  const auto free = std::ranges::find_if(points, [&](Vec3 point) { return !IsTaken(point, arriving); });
  return free != points.end() ? *free : wanted;
}

}  // namespace windup
