/*
 * Gives typed access to the words of a statement and reports faults with the place they came from.
 * Numbers go through the expression evaluator each time they are asked for. Looking up an option
 * marks it as read, and RejectUnreadOptions later relies on those marks.
 */
#include "bake/text/statement.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "bake/text/expression.h"

namespace windup::bake {
namespace {

template <int N>
glm::vec<N, float> ToVector(const Value& value) {
  const std::vector<float> numbers = value.Numbers();
  // For three components, `2` gives 2, 2, 2, while `1,2` fails.
  if (numbers.size() != 1 && numbers.size() != N) value.Fail(fmt::format("expected {} numbers: {}", N, value.text));
  glm::vec<N, float> vector;
  for (int i = 0; i < N; ++i) vector[i] = numbers[i % numbers.size()];
  return vector;
}

}  // namespace

bool Value::IsWord() const {
  // A call such as sin(30) starts with a letter but evaluates, so it is no word.
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) && !Evaluate(text);
}

std::vector<float> Value::Numbers() const {
  std::optional<std::vector<float>> numbers = Evaluate(text);
  if (!numbers) Fail("not a number: " + text);
  return *std::move(numbers);
}

float Value::Number() const { return ToVector<1>(*this).x; }

int Value::Integer() const {
  constexpr float kLargest = 1e7f;
  // Checked before rounding, so the result fits an int. Within this limit a float still holds
  // whole numbers exactly.
  if (std::abs(Number()) > kLargest) Fail("too large: " + text);
  // Halves round away from zero: 2.5 becomes 3.
  return static_cast<int>(std::lround(Number()));
}

Vec2 Value::Vector2() const { return ToVector<2>(*this); }
Vec3 Value::Vector3() const { return ToVector<3>(*this); }
void Value::Fail(std::string_view message) const { throw BakeError(fmt::format("{}: {}", where, message)); }

const Value& Statement::Arg(size_t index) const {
  if (index >= args.size()) Fail(fmt::format("{} needs at least {} argument(s)", keyword, index + 1));
  return args[index];
}

bool Statement::HasArg(std::string_view word) const {
  return std::any_of(args.begin(), args.end(), [&](const Value& arg) { return arg.text == word; });
}

const Value* Statement::Find(std::string_view key) const {
  for (const Option& option : options) {
    if (option.key != key) continue;
    // The mark sits on this very object; a copy of the statement keeps marks of its own. When a
    // key is given twice, the first one wins and the second stays unread.
    option.read = true;
    return &option.value;
  }
  return nullptr;
}

const Value& Statement::Get(std::string_view key) const {
  const Value* value = Find(key);
  if (!value) Fail(fmt::format("{} needs {}=", keyword, key));
  return *value;
}

std::string Statement::Text(std::string_view key, std::string_view fallback) const {
  return Find(key) ? Get(key).text : std::string(fallback);
}

// The fallback is for an option that is absent; one that is given but malformed still fails.
float Statement::Number(std::string_view key, float fallback) const { return Find(key) ? Get(key).Number() : fallback; }
int Statement::Integer(std::string_view key, int fallback) const { return Find(key) ? Get(key).Integer() : fallback; }
Vec2 Statement::Vector2(std::string_view key, Vec2 fallback) const { return Find(key) ? Get(key).Vector2() : fallback; }
Vec3 Statement::Vector3(std::string_view key, Vec3 fallback) const { return Find(key) ? Get(key).Vector3() : fallback; }

void Statement::Fail(std::string_view message) const { throw BakeError(fmt::format("{}: {}", where, message)); }

// Call it after everything that reads options, or valid ones are taken for unknown.
void RejectUnreadOptions(const Script& script) {
  for (const Statement& statement : script) {
    for (const Option& option : statement.options) {
      if (!option.read) statement.Fail("unknown option " + option.key);
    }
    RejectUnreadOptions(statement.children);
  }
}

}  // namespace windup::bake
