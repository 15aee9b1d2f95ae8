#pragma once

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "server/backend/game_data.h"

// The steps that reading the title data and the catalog share.
namespace windup::server {

inline void Require(bool holds, const std::string& complaint) {
  if (!holds) throw GameDataError(complaint);
}

// Puts `place` in front of whatever `read` complains of.
void ReadWithin(std::string_view place, const auto& read) {
  try {
    read();
  } catch (const std::exception& error) {
    throw GameDataError(fmt::format("{}: {}", place, error.what()));
  }
}

inline int WholeNumberField(const nlohmann::json& record, const std::string& name, int least, int most) {
  const nlohmann::json& value = record.at(name);
  Require(value.is_number_integer() && value.get<double>() >= least && value.get<double>() <= most,
          fmt::format("\"{}\" must be a whole number from {} to {}", name, least, most));
  return value.get<int>();
}

}  // namespace windup::server
