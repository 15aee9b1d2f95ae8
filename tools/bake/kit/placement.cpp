/*
 * Walks a script and works out where each statement stands and what it inherits. Walk and WalkOnce
 * call each other to go down through `group` and `mirror` blocks, while other statements go to the
 * visitor. Placements are passed by value or const reference, so a statement's changes reach its
 * children but not its siblings.
 */
#include "bake/kit/placement.h"

#include <glm/gtc/matrix_transform.hpp>

namespace windup::bake {
namespace {

Finish ToFinish(const Value& name) {
  if (name.text == "paint") return Finish::Paint;
  if (name.text == "glow") return Finish::Glow;
  if (name.text == "glass") return Finish::Glass;
  name.Fail("a finish is paint, glow or glass");
}

Placement Mirrored(Placement placement, const Value& axis) {
  if (axis.text != "x" && axis.text != "y" && axis.text != "z") axis.Fail("an axis is x, y or z");
  // Negates one column of the matrix, which is 1 for y, and so mirrors in the placement's own
  // space.
  placement.matrix[axis.text[0] - 'x'] *= -1;
  // Toggled, so that one `mirror x` within another is back on the right side.
  placement.leftSide ^= axis.text == "x";
  return placement;
}

void WalkOnce(const Statement& statement, const Placement& outer, const Visitor& visit) {
  const Placement own = outer.Inside(statement);
  if (statement.keyword != "group" && statement.keyword != "mirror") return visit(statement, own);
  Walk(statement.children, own, visit);
  if (statement.keyword == "group") return;
  // Mirrors after the block's own move, unlike the option in Walk, which mirrors `outer`. With
  // at=2,0,0 the block reflects its children about x = 2, whereas mirror=x puts the copy at x =
  // -2.
  Walk(statement.children, Mirrored(own, statement.args.empty() ? Value{"x"} : statement.args[0]), visit);
}

}  // namespace

Placement Placement::Inside(const Statement& statement) const {
  const Vec3 scale = statement.Vector3("scale", kOne);
  if (scale.x * scale.y * scale.z == 0) statement.Fail("a scale cannot be 0");
  Placement own = *this;
  own.matrix = glm::translate(matrix, statement.Vector3("at", kZero));
  own.matrix *= glm::mat4_cast(Euler(statement.Vector3("turn", kZero)));
  // The scale comes last, so it stretches the shape but not the distance `out`.
  own.matrix = glm::scale(glm::translate(own.matrix, kForward * statement.Number("out", 0)), scale);
  own.color = statement.Text("color", color);
  own.detail *= statement.Number("detail", 1);
  if (const Value* name = statement.Find("finish")) own.finish = ToFinish(*name);
  return own;
}

void Walk(const Script& script, const Placement& outer, const Visitor& visit) {
  for (const Statement& statement : script) {
    WalkOnce(statement, outer, visit);
    if (const Value* axis = statement.Find("mirror")) WalkOnce(statement, Mirrored(outer, *axis), visit);
  }
}

}  // namespace windup::bake
