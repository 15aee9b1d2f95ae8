/*
 * Stores variables as text and substitutes them into other text. Set works out arithmetic at once,
 * and Fill replaces each $ reference in a single pass from left to right, so inserted text is not
 * searched again.
 */
#include "bake/text/variables.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/text/expression.h"

namespace windup::bake {
namespace {

constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
constexpr std::string_view kComponents = "xyzw";

std::string_view TakeName(std::string_view& rest) {
  const bool braced = rest.starts_with('{');
  // Braces part a name from letters that follow: ${side}wall uses side.
  if (braced) rest.remove_prefix(1);
  const std::string_view name = rest.substr(0, rest.find_first_not_of(kNameLetters));
  rest.remove_prefix(name.size());
  if (braced && rest.starts_with('}')) rest.remove_prefix(1);
  return name;
}

// The index that a following ".x" to ".w" stands for, or npos.
size_t TakeComponent(std::string_view& rest) {
  // Just one letter may follow the dot, so in $file.xml the ending stays plain text.
  if (!rest.starts_with('.') || rest.substr(1, rest.find_first_not_of(kNameLetters, 1) - 1).size() != 1)
    return rest.npos;
  const size_t index = kComponents.find(rest[1]);
  if (index != rest.npos) rest.remove_prefix(2);
  return index;
}

}  // namespace

void Variables::Set(const std::string& name, const Value& value) {
  // Text without these signs is stored as written, which keeps 007 or 1.50 intact.
  const bool isArithmetic = value.text.find_first_of("+-*/%(<>=") != value.text.npos;
  const auto numbers = isArithmetic ? Evaluate(value.text) : std::nullopt;
  // With a=1+2 the text becomes 3, so $a*2 is 6 and not 1+2*2. A text such as wood*0.8 does not
  // evaluate and stays as it is.
  texts[name] = numbers ? fmt::format("{}", fmt::join(*numbers, ",")) : value.text;
}

Value Variables::Fill(const Value& value) const {
  Value filled{.where = value.where};
  std::string_view rest = value.text;
  for (size_t mark; (mark = rest.find('$')) != rest.npos;) {
    filled.text += rest.substr(0, mark);
    rest.remove_prefix(mark + 1);
    const std::string_view name = TakeName(rest);
    const auto variable = texts.find(name);
    if (variable == texts.end()) value.Fail(fmt::format("unknown variable ${}", name));
    if (const size_t component = TakeComponent(rest); component != rest.npos) {
      const std::vector<float> numbers = Value{variable->second, value.where}.Numbers();
      // From 1,2,3 the component z is the 3, and w fails. A single number serves for any
      // component.
      if (numbers.size() != 1 && component >= numbers.size()) value.Fail(fmt::format("${} has too few numbers", name));
      filled.text += fmt::format("{}", numbers[component % numbers.size()]);
    } else {
      filled.text += variable->second;
    }
  }
  filled.text += rest;
  return filled;
}

}  // namespace windup::bake
