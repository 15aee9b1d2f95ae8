#pragma once

#include <memory>
#include <vector>

#include "platform/assets/model.h"
#include "platform/render/drawable.h"
#include "platform/render/materials.h"
#include "platform/world/object.h"

namespace windup {

// Shows a mesh at its object or, with a skin, on its bones, wherever in the hierarchy those are. `AddModel` makes
// these; for a mesh built at run time, give `mesh` a new one whenever it changes (one without submeshes is drawn
// whole).
class MeshRenderer : public Drawable {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh, Materials materials)
      : mesh(std::move(mesh)), materials(std::move(materials)) {}

  // For a later `materials = ...`.
  Materials TeamMaterials(Color color) const { return WithTeamColor(materials, color); }

  void Submit(RenderQueue& queue) override;

  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const Mesh> farMesh;  // optional
  Materials materials;
  std::shared_ptr<const Skin> skin;  // optional
  std::vector<Ref<Object>> bones;    // one for each of the skin's joints
  // The colour that the rim of light round the outline takes from afar, so that a small figure still shows its side.
  // Its alpha is how much of the rim it takes; see-through and unlit surfaces take none.
  Color teamRim{0};
};

// Recolours the "team" material of every mesh in a tree, and gives them all that rim.
void PaintTeam(Object& tree, Color color);

}  // namespace windup
