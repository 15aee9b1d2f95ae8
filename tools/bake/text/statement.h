#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/world/math.h"

namespace windup::bake {

// A fault in a source; the text starts with "file:line:" where there is one.
class BakeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One argument of a statement, or the value of an option. As numbers it is a comma-separated list of expressions.
struct Value {
  std::string text;
  std::string where;

  // Whether it starts like a name rather than like a number.
  bool IsWord() const;
  std::vector<float> Numbers() const;
  float Number() const;
  int Integer() const;
  // A single number stands for all components.
  Vec2 Vector2() const;
  Vec3 Vector3() const;
  [[noreturn]] void Fail(std::string_view message) const;
};

struct Option {
  std::string key;
  Value value;
  mutable bool read = false;
};

// One line of a source, `keyword arg arg key=value`, with the lines indented below it as its children.
// Whatever is missing or malformed throws a BakeError that names the line.
struct Statement {
  std::string keyword;
  std::vector<Value> args;
  std::vector<Option> options;
  std::vector<Statement> children;
  std::string where;  // "file:line"

  const Value& Arg(size_t index) const;
  bool HasArg(std::string_view word) const;

  // Null when the option is not given.
  const Value* Find(std::string_view key) const;
  const Value& Get(std::string_view key) const;
  std::string Text(std::string_view key, std::string_view fallback = "") const;
  float Number(std::string_view key, float fallback) const;
  int Integer(std::string_view key, int fallback) const;
  Vec2 Vector2(std::string_view key, Vec2 fallback) const;
  Vec3 Vector3(std::string_view key, Vec3 fallback) const;

  [[noreturn]] void Fail(std::string_view message) const;
};

using Script = std::vector<Statement>;

// Catches misspelt options: fails at the first one that nothing has asked for.
void RejectUnreadOptions(const Script& script);

}  // namespace windup::bake
