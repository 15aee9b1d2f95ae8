#pragma once

#include "bake/kit/placement.h"
#include "bake/text/palette.h"
#include "bake/text/statement.h"
#include "platform/assets/model.h"

namespace windup::bake {

// A model from a `model NAME [far=1]` statement (far: also make the far meshes). Below it stand shapes, groups, and
//   node NAME   a node; the shapes below it are its mesh
//   bone NAME   a node; the shapes below it follow it as part of the one skinned mesh, "body"
//   on NAME     more for a node made earlier, in that node's space
//   bind NAME   the same, in the model's space
// In a mirrored copy, names that end in _r and _l change sides. Shapes outside any node go on a node "mesh".
Model BuildModel(const Statement& statement, const Palette& palette, Grade grade = Grade::Normal);

}  // namespace windup::bake
