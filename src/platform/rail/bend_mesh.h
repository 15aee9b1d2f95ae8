#pragma once

#include "platform/assets/mesh.h"
#include "platform/rail/rail_segment.h"

namespace windup {

// The piece's length, along x, stretched over the whole segment, and its cross-section turned to follow the curve and
// its bank; in world space. A piece bends only where it has vertices. Throws AssetError for one of no length.
Mesh BendMesh(Mesh piece, const RailSegment& segment);

}  // namespace windup
