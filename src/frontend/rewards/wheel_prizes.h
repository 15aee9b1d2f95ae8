#pragma once

#include <array>
#include <string_view>

#include "protocol/backend/records.h"

namespace windup {

// One of the wheel's twelve sectors, by the disc's turn when it has stopped with that sector under the pointer.
struct WheelPrize {
  int stopAngle;  // degrees, 0 to -330
  int amount;
  std::string_view currency;  // "CO", "DM", or empty for the blank sector

  bool IsBlank() const { return currency.empty(); }
};

inline constexpr int kWheelSectors = 12;
inline constexpr float kSectorAngle = 30;  // degrees

inline constexpr std::array<WheelPrize, kWheelSectors> kWheelPrizes = {{
    {0, 50, protocol::kGoldKeys},
    {-30, 2, protocol::kGoldKeys},
    {-60, 10, protocol::kIronKeys},
    {-90, 10, protocol::kGoldKeys},
    {-120, 500, protocol::kIronKeys},
    {-150, 0, ""},
    {-180, 3, protocol::kGoldKeys},
    {-210, 100, protocol::kIronKeys},
    {-240, 50, protocol::kIronKeys},
    {-270, 100, protocol::kGoldKeys},
    {-300, 1, protocol::kGoldKeys},
    {-330, 300, protocol::kIronKeys},
}};

// Where a turn for the server's roll ends: a negative angle in degrees, thirteen turns and a sector from the start.
float FinalAngleOfRoll(int roll);
// The turn that a final angle leaves the disc at, 0 to -330.
float RestingAngle(float finalAngle);
// Null for an angle that is no sector's.
const WheelPrize* PrizeAt(int restingAngle);

}  // namespace windup
