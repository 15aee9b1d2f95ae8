#pragma once

#include "bake/kit/placement.h"
#include "bake/kit/triangle.h"
#include "bake/text/palette.h"

namespace windup::bake {

// The shapes, each centred on its origin unless it is given by points. A colour among points paints what follows it.
//   box COLOR X,Y,Z              bevel= steps= taper=X,Z (the top's share of the bottom)
//   ball COLOR RADIUS|X,Y,Z      cap=COLOR cap_angle= rings= square=0..1
//   dome COLOR RADIUS|X,Y,Z      the half of a ball that faces +z, or axis=; open at the back
//   cylinder COLOR RADIUS,HEIGHT top=RADIUS bevel= cap=COLOR
//   cone COLOR RADIUS,HEIGHT
//   capsule COLOR RADIUS,HEIGHT  top=RADIUS
//   torus COLOR RADIUS,THICKNESS rings=
//   lathe COLOR R,Y R,Y ...      smooth=STEPS
//   tube COLOR X,Y,Z[,R] ...     radius= smooth=STEPS ends=round|flat|open
//   spring COLOR RADIUS,HEIGHT   radius= (of the wire) turns= steps= (to a turn)
//   extrude COLOR X,Y X,Y ...    depth= (along z) bevel= smooth=STEPS cap=COLOR
//   plate COLOR X,Y X,Y ...      one flat face towards +z; smooth=STEPS
//   disc COLOR RADIUS|X,Y        one flat face towards +z
//   ribbon COLOR X,Y X,Y ...     a flat band towards +z; width= smooth=STEPS closed=1 stripes=COLOR
// Round shapes stand along y, or axis=x|z, and take sides= and stripes=COLOR (stripe= sides wide).
// All take crease=DEGREES, inside=1, keep=1 (neither dropped nor made lean) and fade=COLOR (at its top).
bool IsShape(const Statement& statement);

// `placement` is the statement's own, as Walk gives it. Children are not included.
Triangles BuildShape(const Statement& statement, const Placement& placement, const Palette& palette);

}  // namespace windup::bake
