/*
 * Bends the piece again only when the segment's curve differs from the one last used.
 */
#include "rails/mesh_deformer.h"

#include "content/maps/add_rail.h"
#include "platform/rail/bend_mesh.h"
#include "platform/render/mesh_renderer.h"

namespace windup::rails {

void MeshDeformer::OnLateUpdate() {
  if (autoUpdate && bezier && bentAlong != bezier->Curve()) updateMesh();
}

void MeshDeformer::updateMesh() {
  if (!templateObject || !bezier) return;
  // Noted before the bending, which can throw, so that a bad piece is not tried again each frame.
  bentAlong = bezier->Curve();
  object->Get<MeshRenderer>()->mesh = std::make_shared<Mesh>(BendMesh(MeshOfPiece(*templateObject), *bentAlong));
}

}  // namespace windup::rails
