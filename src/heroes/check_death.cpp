/*
 * Runs the death only on the client that controls the hero; bots and heroes already dead are
 * ignored.
 */
#include "heroes/check_death.h"

#include "core/tags.h"
#include "heroes/hero.h"

namespace windup {

void CheckDeath::OnTriggerEnter(Object& other) {
  const Character* hero = other.tag == kPlayerTag ? other.Get<Character>() : nullptr;
  if (hero && !hero->IsBot() && hero->IsMine() && !hero->death) hero->healthController->Death(hero->playerID);
}

}  // namespace windup
