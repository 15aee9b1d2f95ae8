/*
 * Builds stances out of named poses and the lines of a block. ApplyBlock lays down the poses that
 * the block names and then its own lines, so what comes later replaces or adds to what came
 * before. Apply goes back into ApplyBlock for each named pose, which lets poses build on one
 * another, and the manner is passed by value so that nothing inside leaks out.
 */
#include "bake/motion/pose_book.h"

namespace windup::bake {
namespace {

constexpr int kMaxDepth = 20;

}  // namespace

std::pair<Control, Vec3> Manner::Sided(const Control& control, Vec3 value) const {
  if (!mirrored) return {control, value};
  return {control.Mirrored(), control.Mirror(value)};
}

void ForEachLine(const Script& block, Manner manner, const std::function<void(const Statement&, Manner)>& visit) {
  for (const Statement& line : block) {
    if (line.keyword != "mirror" && line.keyword != "both") {
      visit(line, manner);
      continue;
    }
    if (line.keyword == "both") ForEachLine(line.children, manner, visit);
    // The flag is flipped, not set, so a mirror within a mirror cancels out. Phases of nested
    // blocks add up: 0.25 inside 0.5 gives 0.75.
    ForEachLine(line.children, {!manner.mirrored, manner.adds, manner.phase + line.Number("phase", 0)}, visit);
  }
}

Stance ReadControls(const std::string& part, const Statement& line, Manner manner) {
  Stance controls;
  for (const Option& option : line.options) {
    if (option.read) continue;
    controls.insert(manner.Sided(Control::Parse(part, {option.key, line.where}), option.value.Vector3()));
  }
  if (controls.empty()) line.Fail("expected a part and what to set, such as `" + part + " turn=0,90,0`");
  return controls;
}

void PoseBook::Apply(const Value& name, Manner manner, Stance& stance) const {
  const auto pose = poses.find(name.text);
  if (pose == poses.end()) name.Fail("there is no pose " + name.text);
  if (++depth > kMaxDepth) name.Fail("a pose is made from itself");
  ApplyBlock(*pose->second, manner, stance);
  --depth;
}

void PoseBook::ApplyBlock(const Statement& block, Manner manner, Stance& stance) const {
  for (size_t i = 1; i < block.args.size(); ++i) {
    const Value& word = block.args[i];
    if (word.text == "mirror") {
      // Words work from left to right: this turns the poses named after it and the block's lines,
      // but not the poses named before it.
      manner.mirrored = !manner.mirrored;
    } else if (word.text == "add") {
      manner.adds = true;
    } else if (word.text != "keep") {
      Apply(word, manner, stance);
    }
  }
  ForEachLine(block.children, manner, [&](const Statement& line, Manner own) {
    for (const auto& [control, value] : ReadControls(line.keyword, line, own)) {
      // The right side is evaluated first, so ValueOf sees the stance before a missing entry is
      // created.
      stance[control] = own.adds ? ValueOf(control, stance) + value : value;
    }
  });
}

}  // namespace windup::bake
