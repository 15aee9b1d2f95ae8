/*
 * Reads the heroes' tuning from JSON, finds a record by name and tells whether it can be played
 * with. Character::TakeTuning uses the last two together.
 */
#include "heroes/character_config.h"

#include <algorithm>

#include "core/json_fields.h"

namespace windup {

// CharacterControllerM::OnCreate reads timeShoot[0] and [1] and the first entry of the other two
// lists unchecked, so their sizes are tested here. An empty clip or reserve passes, but zero speed
// or health does not.
bool CharacterConfig::IsUsable() const {
  return speed > 0 && maxHealth > 0 && !timeWaitShoot.empty() && timeShoot.size() >= 2 && !timeReload.empty() &&
         clipSize >= 0 && maxBullet >= 0;
}

// The first of several equal names wins. The result points into the list and is good until that
// changes.
const CharacterConfig* ListCharacters::Find(std::string_view heroName) const {
  const auto found = std::ranges::find(characterConfigs, heroName, &CharacterConfig::characterName);
  return found == characterConfigs.end() ? nullptr : &*found;
}

void from_json(const nlohmann::json& source, CharacterConfig& config) {
  ReadField(source, "characterName", config.characterName);
  ReadField(source, "speed", config.speed);
  ReadField(source, "damage", config.damage);
  ReadField(source, "maxHealth", config.maxHealth);
  ReadField(source, "timeWaitShoot", config.timeWaitShoot);
  ReadField(source, "timeShoot", config.timeShoot);
  ReadField(source, "timeReload", config.timeReload);
  ReadField(source, "timeWaitUltimate", config.timeWaitUltimate);
  ReadField(source, "clipSize", config.clipSize);
  ReadField(source, "maxBullet", config.maxBullet);
}

void from_json(const nlohmann::json& source, ListCharacters& list) {
  ReadField(source, "characterConfigs", list.characterConfigs);
}

}  // namespace windup
