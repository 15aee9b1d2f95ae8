#pragma once

#include <cstdint>

namespace windup {

// Where clients and servers read the time, so that tests and the simulator can run them on virtual time.
class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since an arbitrary start; never goes back.
  virtual double Seconds() const = 0;
  // Whole seconds of UTC time since 1970-01-01.
  virtual std::int64_t UnixSeconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Seconds() const override;
  std::int64_t UnixSeconds() const override;
};

// Stands still until it is advanced.
class VirtualClock final : public Clock {
 public:
  static constexpr std::int64_t kDefaultStart = 1'780'315'200;  // noon on 1 June 2026

  explicit VirtualClock(std::int64_t unixStart = kDefaultStart) : unixStart(unixStart) {}

  void Advance(double seconds) { elapsed += seconds; }
  double Seconds() const override { return elapsed; }
  std::int64_t UnixSeconds() const override { return unixStart + static_cast<std::int64_t>(elapsed); }

 private:
  std::int64_t unixStart;
  double elapsed = 0;
};

}  // namespace windup
