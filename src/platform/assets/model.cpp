/*
 * Looks up a model's nodes and materials by name, combines node matrices and counts triangles.
 */
#include "platform/assets/model.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace windup {
namespace {

template <class T>
int FindByName(const std::vector<T>& list, std::string_view name) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const T& entry) { return entry.name == name; });
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

Mat4 ModelNode::LocalMatrix() const {
  // A point is scaled first, then rotated, then moved.
  return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

int Model::FindNode(std::string_view name) const { return FindByName(nodes, name); }
int Model::FindMaterial(std::string_view name) const { return FindByName(materials, name); }

Mat4 Model::RestMatrix(int node) const {
  Mat4 matrix(1);
  // Climbs to the top, putting each parent's matrix on the left so that it acts after the child's.
  // A node of -1 gives the identity.
  for (; node >= 0; node = nodes[node].parent) matrix = nodes[node].LocalMatrix() * matrix;
  return matrix;
}

int Model::TriangleCount() const {
  int count = 0;
  // Far meshes do not count, and a mesh that two nodes share counts twice.
  for (const ModelNode& node : nodes) count += node.mesh ? node.mesh->TriangleCount() : 0;
  return count;
}

}  // namespace windup
