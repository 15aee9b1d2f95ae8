/*
 * Asks the physics engine for the bodies in a sphere and sorts the heroes they belong to by team;
 * `TeamsPresent` reduces the same lists to two flags.
 */
#include "modes/presence.h"

#include <algorithm>

#include "heroes/character.h"
#include "heroes/health_controller.h"
#include "platform/physics/physics.h"

namespace windup {

PerTeam<std::vector<Ref<Character>>> HeroesPresent(Vec3 centre, float radius, LayerMask bodies) {
  PerTeam<std::vector<Ref<Character>>> present;
  for (const Collider* body : Physics::AllInSphere(centre, radius, bodies)) {
    Character* hero = body->object->Get<Character>();
    if (!hero || hero->death || hero->healthController->hided) continue;
    std::vector<Ref<Character>>& team = present[hero->team];
    // A hero with several colliders in the sphere turns up once for each, but must count once.
    if (std::ranges::count(team, hero, &Ref<Character>::Get) == 0) team.emplace_back(hero);
  }
  return present;
}

PerTeam<bool> TeamsPresent(Vec3 centre, float radius, LayerMask bodies) {
  // The names rest on the order within `PerTeam`, red before blue, and so does the returned pair.
  const auto [red, blue] = HeroesPresent(centre, radius, bodies);
  return {!red.empty(), !blue.empty()};
}

}  // namespace windup
