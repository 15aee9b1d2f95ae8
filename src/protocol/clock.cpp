/*
 * Reads the steady clock for elapsed time and the system clock for UTC.
 */
#include "protocol/clock.h"

#include <chrono>

namespace windup {

double SystemClock::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UnixSeconds() const {
  using namespace std::chrono;
  // The cast drops the fraction.
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace windup
