#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace windup::bake {

// The values of a comma-separated list of expressions; nothing when the text is not one or a value is not finite.
// There are + - * / % ( ), the comparisons < > == != (giving 0 or 1), sin, cos and atan (in degrees), sqrt, abs, floor,
// min, max, and noise(a, ...), a number from 0 to 1 that looks random and depends only on its arguments.
std::optional<std::vector<float>> Evaluate(std::string_view text);

}  // namespace windup::bake
