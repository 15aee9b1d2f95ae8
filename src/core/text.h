#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace windup {

// Of the ASCII letters.
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);
std::string_view Trimmed(std::string_view text);
// Keeps empty pieces: "a,,b" gives three.
std::vector<std::string> Split(std::string_view text, char separator);
// A decimal integer with an optional sign and surrounding white space.
std::optional<int> ParseInt(std::string_view text);
// With the fraction cut off toward zero.
std::string WholeNumberText(float value);
// "05:00".
std::string ClockText(int seconds);

}  // namespace windup
