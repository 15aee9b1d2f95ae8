#pragma once

#include <map>
#include <string>

#include "bake/text/statement.h"

namespace windup::bake {

// One thing about one part that a clip can set; docs/content.md describes the kinds.
struct Control {
  enum class Kind { At, Turn, Scale, Shown, Shift, Place, Reach, Step, Flare, Aim, Hold, Slide };

  static Control Parse(const std::string& part, const Value& kind);

  std::string part;
  Kind kind;

  Vec3 RestValue() const;
  // The same control of the part on the other side, and a value as it is there.
  Control Mirrored() const;
  Vec3 Mirror(Vec3 value) const;

  auto operator<=>(const Control&) const = default;
};

using Stance = std::map<Control, Vec3>;

inline Vec3 ValueOf(const Control& control, const Stance& stance) {
  const auto found = stance.find(control);
  return found == stance.end() ? control.RestValue() : found->second;
}

}  // namespace windup::bake
