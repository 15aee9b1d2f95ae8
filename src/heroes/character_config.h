#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace windup {

// A hero's tuning, from the title data's "character_config".
struct CharacterConfig {
  std::string characterName;
  float speed = 0;           // units per second
  std::uint16_t damage = 0;  // the base from which both weapons' damage is derived
  int maxHealth = 0;
  std::vector<float> timeWaitShoot;  // seconds; [0] is the spin-up
  std::vector<float> timeShoot;      // seconds between shots, per weapon
  std::vector<float> timeReload;     // seconds; [0]
  int timeWaitUltimate = 10;         // seconds of ability cooldown
  int clipSize = 0;
  int maxBullet = 0;  // rounds in reserve

  // It has everything that a hero needs to play.
  bool IsUsable() const;
};

struct ListCharacters {
  std::vector<CharacterConfig> characterConfigs;

  const CharacterConfig* Find(std::string_view heroName) const;
};

void from_json(const nlohmann::json& source, CharacterConfig& config);
void from_json(const nlohmann::json& source, ListCharacters& list);

}  // namespace windup
