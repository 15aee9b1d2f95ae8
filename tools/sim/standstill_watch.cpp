/*
 * On each update, measures how long each bot in aiMineSpawns has stayed near its noted spot, and
 * keeps the longest stay.
 */
#include "sim/standstill_watch.h"

#include "bots/ai_controller_base.h"
#include "bots/field_of_view.h"
#include "core/match/arena_manager.h"
#include "heroes/character.h"

namespace windup {

void StandstillWatch::OnUpdate() {
  const ArenaManager& arena = *ArenaManager::instan;
  // Forgets the spots outside the battle, but `longest` survives.
  if (!arena.startedGame || arena.endGame) return spots.clear();
  const float now = Time::Now();
  for (const Ref<AIControllerBase>& bot : arena.aiMineSpawns) {
    if (!bot || !bot->character) continue;
    const Character& hero = *bot->character;
    const Vec3 place = hero.object->Position();
    const auto [spot, isNew] = spots.try_emplace(hero.playerID, Spot{place, now});
    const bool isBusy = hero.death || bot->fieldOfView->LivingEnemy();
    // Restarting the stay here makes it count as 0 below.
    if (isNew || isBusy || Distance(spot->second.place, place) > kSpotRadius) spot->second = {place, now};
    longest = std::max(longest, now - spot->second.since);
  }
}

}  // namespace windup
