#pragma once

#include <functional>
#include <string>

#include "bake/kit/triangle.h"
#include "bake/text/statement.h"

namespace windup::bake {

enum class Grade {
  Coarse,  // to be seen from afar: fewer sides, no bevels and no tiny shapes
  Lean,    // for a model whose close-ups show its fine twin: small round shapes have fewer sides
  Normal,
  Fine,  // to be seen from close by: round shapes have twice the sides
};

// What a statement inherits from those round it, and changes with its own options:
//   at=X,Y,Z  turn=PITCH,YAW,ROLL  out=DISTANCE (along its z, after turning)  scale=X,Y,Z
//   color=NAME  finish=paint|glow|glass  detail=FACTOR
struct Placement {
  Mat4 matrix{1};
  std::string color;  // of the shapes that name none
  Finish finish = Finish::Paint;
  float detail = 1;  // scales the number of sides of round shapes
  Grade grade = Grade::Normal;
  bool leftSide = false;  // inside the mirrored copy of a `mirror x`

  Placement Inside(const Statement& statement) const;
};

using Visitor = std::function<void(const Statement&, const Placement&)>;

// Calls `visit` with each statement and its own placement; the statement's children are the visitor's business.
// It unfolds `group` and `mirror [x|y|z]` blocks itself, and the option mirror=x|y|z on any line.
void Walk(const Script& script, const Placement& outer, const Visitor& visit);

}  // namespace windup::bake
