/*
 * Bends a mesh along a curve: a vertex's x picks the place on it, and y and z become the offset
 * from there.
 */
#include "platform/rail/bend_mesh.h"

#include "platform/assets/asset_error.h"

namespace windup {
namespace {

constexpr float kShortestPiece = 1e-4f;

}  // namespace

Mesh BendMesh(Mesh piece, const RailSegment& segment) {
  piece.FitBounds();
  const float first = piece.boundsMin.x, length = piece.boundsMax.x - first;
  if (length < kShortestPiece) throw AssetError("the rail's piece has no length along x");

  const Quat lengthwise = Euler(0, -90, 0);
  for (Vertex& vertex : piece.vertices) {
    // With x running from -1 to 3, a vertex at 0 gets 0.25.
    const float t = (vertex.position.x - first) / length;
    const Quat turn = segment.Rotation(t) * lengthwise;
    vertex.position = segment.Point(t) + turn * Vec3(0, vertex.position.y, vertex.position.z);
    vertex.normal = turn * vertex.normal;
  }
  piece.FitBounds();
  return piece;
}

}  // namespace windup
