#pragma once

#include "bake/kit/placement.h"
#include "bake/text/palette.h"

namespace windup::bake {

// Rolling ground at height 0, shaped by the lines below it in their order:
//   terrain COLOR X,Z           cell= (units) deep=COLOR depth= (at which it has that colour) ripple= (units)
//     mound HEIGHT X,Z X,Z ...  radius= slope=  adds a height round a point or along a path; a negative one digs
//     level HEIGHT X,Z X,Z ...  radius= slope=  brings the ground there to that height
// `radius` is that of the part that takes the full effect, and `slope` the width of the part round it that fades out.
// `mirror` and `group` blocks place these lines as they do shapes.
Triangles BuildTerrain(const Statement& terrain, const Placement& placement, const Palette& palette);

}  // namespace windup::bake
