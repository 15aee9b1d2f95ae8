#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/material.h"
#include "platform/assets/mesh.h"
#include "platform/world/math.h"

namespace windup {

// A skinned vertex lies at: world matrix of joints[vertex.bone] x inverseBinds[vertex.bone] x vertex.position.
struct Skin {
  std::vector<int> joints;  // indices into the model's nodes
  std::vector<Mat4> inverseBinds;
};

struct ModelNode {
  std::string name;
  int parent = -1;  // always an earlier node; -1 at the top
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  std::shared_ptr<const Mesh> mesh;     // optional; in the node's own space unless it is skinned
  std::shared_ptr<const Mesh> farMesh;  // optional; the same with fewer triangles
  std::shared_ptr<const Skin> skin;     // set when the meshes follow bones

  Mat4 LocalMatrix() const;
};

// A tree of named nodes, some of which carry meshes. Its file is binary glTF.
struct Model {
  static constexpr std::string_view kExtension = ".glb";
  static std::shared_ptr<const Model> Decode(std::string_view bytes);

  std::vector<ModelNode> nodes;
  std::vector<Material> materials;

  // The index of the first of that name, or -1.
  int FindNode(std::string_view name) const;
  int FindMaterial(std::string_view name) const;
  // From the node's space to the model's, at rest.
  Mat4 RestMatrix(int node) const;
  int TriangleCount() const;
};

}  // namespace windup
