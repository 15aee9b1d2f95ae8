#include "modes/presence.h"

#include "heroes/character.h"
#include "heroes/health_controller.h"
#include "platform/physics/physics.h"

namespace windup {

PerTeam<bool> TeamsPresent(Vec3 centre, float radius, LayerMask bodies) {
  PerTeam<bool> present{};
  for (const Collider* body : Physics::AllInSphere(centre, radius, bodies)) {
    const Character* hero = body->object->Get<Character>();
    if (hero && !hero->death && !hero->healthController->hided) present[hero->team] = true;
  }
  return present;
}

}  // namespace windup
