/*
 * Reduces a model to loose triangles in model space at its current node poses. Each vertex is
 * moved by the matrix of its bone, and a mesh without a skin counts as having one bone, its own
 * node.
 */
#include "bake/model/figure.h"

namespace windup::bake {
namespace {

// One matrix for each bone of the node's mesh.
std::vector<Mat4> BoneMatrices(const Model& model, int node) {
  const std::shared_ptr<const Skin>& skin = model.nodes[node].skin;
  if (!skin) return {model.RestMatrix(node)};
  std::vector<Mat4> matrices;
  for (size_t i = 0; i < skin->joints.size(); ++i) {
    // The inverse bind takes a vertex from the mesh's space to the joint's, and the joint's matrix
    // takes it to where the joint is now.
    matrices.push_back(model.RestMatrix(skin->joints[i]) * skin->inverseBinds[i]);
  }
  return matrices;
}

Finish FinishOf(const Material& material) {
  // Blending wins over unlit when a material has both.
  return material.blend ? Finish::Glass : material.unlit ? Finish::Glow : Finish::Paint;
}

}  // namespace

Triangles Flatten(const Model& model, bool far) {
  Triangles triangles;
  for (int node = 0; node < std::ssize(model.nodes); ++node) {
    // Without a far mesh, a node falls back on its normal one even when `far` is asked for.
    const auto& mesh = far && model.nodes[node].farMesh ? model.nodes[node].farMesh : model.nodes[node].mesh;
    if (!mesh) continue;
    const std::vector<Mat4> matrices = BoneMatrices(model, node);
    for (const Submesh& submesh : mesh->submeshes) {
      const Material& material = model.materials[submesh.material];
      for (uint32_t i = 0; i < submesh.indexCount; ++i) {
        // Every third index opens a new triangle, and the two after it fill its remaining corners.
        if (i % 3 == 0) triangles.push_back({.finish = FinishOf(material)});
        Vertex& corner = triangles.back().corners[i % 3] = mesh->vertices[mesh->indices[submesh.firstIndex + i]];
        corner.position = matrices[corner.bone] * Vec4(corner.position, 1);
        corner.normal = glm::normalize(glm::mat3(matrices[corner.bone]) * corner.normal);
        corner.color *= material.color;
      }
    }
  }
  return triangles;
}

}  // namespace windup::bake
