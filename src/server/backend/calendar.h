#pragma once

#include <cstdint>
#include <ctime>

// The server's day runs from midnight to midnight in UTC.
namespace windup::server {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

inline std::int64_t DayNumber(std::int64_t unixSeconds) { return unixSeconds / kSecondsPerDay; }

inline std::tm DateAndTime(std::int64_t unixSeconds) {
  const std::time_t time = unixSeconds;
  std::tm parts{};
  gmtime_r(&time, &parts);
  return parts;
}

// 1 to 366.
inline int DayOfYear(std::int64_t unixSeconds) { return DateAndTime(unixSeconds).tm_yday + 1; }

}  // namespace windup::server
