#include "frontend/rewards/wheel_prizes.h"

#include <algorithm>
#include <cmath>

namespace windup {
namespace {

constexpr float kExtraTurns = 4320;  // degrees: twelve whole turns, with one more in the formula below

struct RollBand {
  int below;      // the rolls from the band above up to this one
  float stopsAt;  // degrees, counted the other way round from the prize's sector
};

// The server's rolls run from 0 to 999; anything else is placed in a band all the same.
constexpr RollBand kBands[] = {
    {100, 210}, {200, 300}, {300, 150}, {500, 30}, {550, 240}, {650, 120},  {750, 60},
    {850, 330}, {950, 180}, {990, 270}, {999, 0},  {1000, 90}, {1050, 330},
};
constexpr float kAboveAllBands = 180;

}  // namespace

float FinalAngleOfRoll(int roll) {
  const auto band = std::ranges::upper_bound(kBands, roll, {}, &RollBand::below);
  const float stop = band == std::end(kBands) ? kAboveAllBands : band->stopsAt;
  return -(360 - stop + kExtraTurns);
}

float RestingAngle(float finalAngle) { return std::fmod(finalAngle, 360.0f); }

const WheelPrize* PrizeAt(int restingAngle) {
  const auto prize = std::ranges::find(kWheelPrizes, restingAngle, &WheelPrize::stopAngle);
  return prize == kWheelPrizes.end() ? nullptr : &*prize;
}

}  // namespace windup
