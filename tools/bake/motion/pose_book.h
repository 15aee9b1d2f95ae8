#pragma once

#include <functional>
#include <map>
#include <string>

#include "bake/motion/control.h"

namespace windup::bake {

// How the lines of a block are taken.
struct Manner {
  bool mirrored = false;
  bool adds = false;  // values are added to what is there
  float phase = 0;    // added to that of waves

  // The control and the value on the side that is meant.
  std::pair<Control, Vec3> Sided(const Control& control, Vec3 value) const;
};

// Visits the lines of a block, opening the `mirror` and `both` blocks among them.
void ForEachLine(const Script& block, Manner manner, const std::function<void(const Statement&, Manner)>& visit);

// The controls that a line's options set, but for the options that have been read already.
Stance ReadControls(const std::string& part, const Statement& line, Manner manner);

// The named poses of a motion.
class PoseBook {
 public:
  void Define(const Statement& pose) { poses[pose.Arg(0).text] = &pose; }

  void Apply(const Value& name, Manner manner, Stance& stance) const;
  // Of a `pose` or a `key`: the poses named after its first argument, then the lines below it.
  void ApplyBlock(const Statement& block, Manner manner, Stance& stance) const;

 private:
  std::map<std::string, const Statement*> poses;
  mutable int depth = 0;
};

}  // namespace windup::bake
