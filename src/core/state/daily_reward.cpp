/*
 * Fills the daily reward types from JSON. The library finds these overloads through the namespace
 * of their argument types, so they have to stay in the same namespace as the structs.
 */
#include "core/state/daily_reward.h"

#include "core/json_fields.h"

namespace windup {

void from_json(const nlohmann::json& source, Reward& reward) {
  ReadField(source, "name", reward.name);
  ReadField(source, "iconName", reward.iconName);
  ReadField(source, "quantity", reward.quantity);
  ReadField(source, "day", reward.day);
}

void from_json(const nlohmann::json& source, ListDailyReward& list) {
  ReadField(source, "dailyRewards", list.dailyRewards);
}

}  // namespace windup
