/*
 * Formats the report and writes it to standard output, one line at a time. The public functions
 * reduce to Row or Heading, and both end in Print, which trims and flushes.
 */
#include "bench/report.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>

namespace windup::bench {
namespace {

void Print(std::string_view text) {
  // For text of blanks alone the search gives npos, and npos + 1 wraps to 0, which leaves an empty
  // line.
  fmt::print("{}\n", text.substr(0, text.find_last_not_of(' ') + 1));
  // Measurements run in children that leave through _Exit, which would drop buffered lines.
  std::fflush(stdout);
}

void Row(std::string_view name, double value, std::string_view unit, std::string_view target = "", bool met = true) {
  // Whole numbers and those from 100 up get no decimals: 250.7 prints as 251, 12.34 as 12.3 and
  // 1.234 as 1.23.
  const int decimals = value == std::round(value) || value >= 100 ? 0 : value >= 10 ? 1 : 2;
  Print(fmt::format("  {:<44}{:>8.{}f} {:<14}{:<16}{}", name, value, decimals, unit, target, met ? "" : "MISSED"));
}

}  // namespace

void Heading(std::string_view text) { Print(fmt::format("\n{}", text)); }

void Figure(std::string_view name, double value, std::string_view unit) { Row(name, value, unit); }

void AtLeast(std::string_view name, double value, double target, std::string_view unit) {
  Row(name, value, unit, fmt::format("at least {}", target), value >= target);
}

void AtMost(std::string_view name, double value, double target, std::string_view unit) {
  Row(name, value, unit, fmt::format("at most {}", target), value <= target);
}

}  // namespace windup::bench
