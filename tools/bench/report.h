#pragma once

#include <string_view>

// The lines of the report. A figure with a target stands beside it, and is marked if it misses it.
namespace windup::bench {

void Heading(std::string_view text);
void Figure(std::string_view name, double value, std::string_view unit);
void AtLeast(std::string_view name, double value, double target, std::string_view unit);
void AtMost(std::string_view name, double value, double target, std::string_view unit);

}  // namespace windup::bench
