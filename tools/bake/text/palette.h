#pragma once

#include <map>
#include <string>

#include "bake/text/statement.h"
#include "platform/world/math.h"

namespace windup::bake {

// The named colours, from lines of the form `name RRGGBB` or `name RRGGBBAA`.
class Palette {
 public:
  Palette() = default;
  explicit Palette(const Script& script);

  // A name, or a darker or lighter shade of one: `wood*0.8`.
  Color Get(const Value& name) const;
  Color Get(const std::string& name) const { return Get(Value{name, "palette"}); }

 private:
  std::map<std::string, Color> colors;
};

}  // namespace windup::bake
