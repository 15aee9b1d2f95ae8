#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace windup {

struct Reward {
  std::string name;      // "Gold Keys", or an item's name
  std::string iconName;  // in the bundle "sprite"; empty for the gold key
  int quantity = 0;
  int day = 0;  // 1 to 8
};

// The title data's "daily_reward".
struct ListDailyReward {
  std::vector<Reward> dailyRewards;
};

void from_json(const nlohmann::json& source, Reward& reward);
void from_json(const nlohmann::json& source, ListDailyReward& list);

}  // namespace windup
