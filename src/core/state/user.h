#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/teams.h"
#include "heroes/hero_equipments.h"
#include "protocol/backend/records.h"

namespace windup {

// The signed-in player.
struct User {
  std::string userID;
  std::string username = "Loading...";
  int coin = 0;                    // iron keys
  int diamond = 0;                 // gold keys
  std::uint8_t character_use = 0;  // the hero id last chosen
  int day_last = -1;               // the server's day of the year at the last daily reward
  int moc_da_nhan = -1;            // the last claimed day of the reward cycle, 1 to 8; 0 for none
  std::vector<protocol::InventoryItem> userItems;
  std::uint8_t team = kAnyTeam;  // the team asked for
  int ban = 0;
  int box = 0;  // crates
  HeroEquipments heroEquipments;
  int score = 0;
};

}  // namespace windup
