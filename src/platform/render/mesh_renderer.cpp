#include "platform/render/mesh_renderer.h"

#include <glm/gtx/component_wise.hpp>
#include <limits>

#include "platform/render/render_queue.h"

namespace windup {
namespace {

// A mesh gives way to its far one where the picture is this many units high, by quality level.
constexpr float kFarMeshHeights[] = {14, 22, 60};
// A mesh whose radius is a smaller share of the picture's height is not worth a draw call.
constexpr float kSmallestShare = 0.002f;
// Of the rim of light of a figure far off, how much takes its team's colour.
constexpr float kTeamRimShare = 0.85f;

struct Sphere {
  Vec3 center;
  float radius;
};

Sphere RigidBounds(const Mesh& mesh, const Object& object) {
  return {object.ToWorld((mesh.boundsMin + mesh.boundsMax) / 2.f),
          Distance(mesh.boundsMin, mesh.boundsMax) / 2 * glm::compMax(glm::abs(object.Scale()))};
}

// Round the bones, with room for what hangs on them.
Sphere SkinnedBounds(const MeshRenderer& renderer) {
  Vec3 min(std::numeric_limits<float>::max());
  Vec3 max = -min;
  for (const Ref<Object>& bone : renderer.bones) {
    const Vec3 position = (bone ? *bone : *renderer.object).Position();
    min = glm::min(min, position);
    max = glm::max(max, position);
  }
  return {(min + max) / 2.f, Distance(min, max) / 2 + RigidBounds(*renderer.mesh, *renderer.object).radius};
}

}  // namespace

void MeshRenderer::Submit(RenderQueue& queue) {
  if (!mesh || materials.empty()) return;
  const bool skinned = skin && !bones.empty() && bones.size() == skin->inverseBinds.size();
  const Sphere bounds = skinned ? SkinnedBounds(*this) : RigidBounds(*mesh, *object);
  RenderPass& pass = queue.PassOf(*object);
  const float height = pass.view.HeightAt(bounds.center);
  const bool seen = pass.view.SeesSphere(bounds.center, bounds.radius);
  const bool castsShadow = &pass == &queue.world && queue.sun && queue.sun->SeesSphere(bounds.center, bounds.radius);
  if ((!seen && !castsShadow) || bounds.radius < height * kSmallestShare) return;

  const bool far = farMesh && (!seen || height > kFarMeshHeights[queue.quality]);
  const MeshDraw draw{.mesh = far ? farMesh : mesh,
                      .materials = &materials,
                      .firstMatrix = queue.matrices.size(),
                      .matrixCount = skinned ? bones.size() : 1,
                      .center = bounds.center,
                      .teamRim = teamRim};
  for (std::size_t i = 0; i < draw.matrixCount; ++i) {
    queue.matrices.push_back(skinned && bones[i] ? bones[i]->Matrix() * skin->inverseBinds[i] : object->Matrix());
  }
  if (seen) pass.meshes.push_back(draw);
  if (castsShadow) queue.shadowCasters.push_back(draw);
}

void PaintTeam(Object& tree, Color color) {
  for (MeshRenderer* renderer : tree.GetAllInChildren<MeshRenderer>()) {
    renderer->materials = renderer->TeamMaterials(color);
    renderer->teamRim = {Vec3(color), kTeamRimShare};
  }
}

}  // namespace windup
