/*
 * Evaluates a comma-separated list of arithmetic expressions by recursive descent straight over
 * the text. Each level calls the next tighter one, and Take consumes symbols from the shared rest
 * of the text. An error sets a flag instead of throwing; from then on Take matches nothing, so the
 * recursion unwinds, and Run gives no result.
 */
#include "bake/text/expression.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>

namespace windup::bake {
namespace {

float Noise(const std::vector<float>& seeds) {
  uint32_t state = 0x9e3779b9;
  for (const float seed : seeds) {
    // Works on the bits and mixes after each seed, so the order of the seeds matters, and 0 and -0
    // differ.
    state ^= std::bit_cast<uint32_t>(seed);
    for (const uint32_t factor : {0x85ebca6bu, 0xc2b2ae35u}) state = (state ^ state >> 15) * factor;
  }
  // The upper 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(state >> 8) / (1 << 24);
}

// Recursive descent, from the loosest binding to the tightest.
class Evaluator {
 public:
  explicit Evaluator(std::string_view text) : rest(text) {}

  std::optional<std::vector<float>> Run() {
    std::vector<float> values = List();
    const bool finite = std::all_of(values.begin(), values.end(), [](float value) { return std::isfinite(value); });
    // Text left over is an error too: `1<2<3` stops before the second `<`. Division by zero shows
    // up here as a value that is not finite.
    if (failed || !rest.empty() || !finite) return std::nullopt;
    return values;
  }

 private:
  bool Take(std::string_view symbol) {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    if (failed || !rest.starts_with(symbol)) return false;
    rest.remove_prefix(symbol.size());
    return true;
  }

  std::vector<float> List() {
    // Holds at least one value even after an error, which lets callers take the first element, the
    // minimum or the maximum unchecked.
    std::vector<float> values{Comparison()};
    while (Take(",")) values.push_back(Comparison());
    return values;
  }

  float Comparison() {
    const float left = Sum();
    if (Take("==")) return left == Sum();
    if (Take("!=")) return left != Sum();
    if (Take("<")) return left < Sum();
    if (Take(">")) return left > Sum();
    return left;
  }

  float Sum() {
    for (float value = Product();;) {
      if (Take("+")) {
        value += Product();
      } else if (Take("-")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  float Product() {
    // Works from left to right: 8/4*2 is 4.
    for (float value = Factor();;) {
      if (Take("*")) {
        value *= Factor();
      } else if (Take("/")) {
        value /= Factor();
      } else if (Take("%")) {
        // The result takes the sign of the left side, so -1%4 is -1.
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  float Factor() {
    // Binds tighter than any operator between two values.
    if (Take("-")) return -Factor();
    if (Take("(")) return Arguments(1)[0];
    // The bracket is part of the symbol, so no blank may stand before it.
    if (Take("sin(")) return std::sin(glm::radians(Arguments(1)[0]));
    if (Take("cos(")) return std::cos(glm::radians(Arguments(1)[0]));
    if (Take("atan(")) return glm::degrees(std::atan(Arguments(1)[0]));
    if (Take("sqrt(")) return std::sqrt(Arguments(1)[0]);
    if (Take("abs(")) return std::abs(Arguments(1)[0]);
    if (Take("floor(")) return std::floor(Arguments(1)[0]);
    if (Take("min(")) return std::ranges::min(Arguments());
    if (Take("max(")) return std::ranges::max(Arguments());
    if (Take("noise(")) return Noise(Arguments());
    float value = 0;
    // Reads no leading plus sign, and on text that is no number it consumes nothing and sets the
    // error.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    failed |= error != std::errc();
    rest.remove_prefix(end - rest.data());
    return value;
  }

  // Up to the closing bracket; a count of 0 takes any number of them.
  std::vector<float> Arguments(size_t count = 0) {
    std::vector<float> values = List();
    if (!Take(")") || (count != 0 && values.size() != count)) failed = true;
    return values;
  }

  std::string_view rest;
  bool failed = false;
};

}  // namespace

std::optional<std::vector<float>> Evaluate(std::string_view text) { return Evaluator(text).Run(); }

}  // namespace windup::bake
