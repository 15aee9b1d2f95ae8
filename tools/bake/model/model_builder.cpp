/*
 * Builds a model from its statements by walking them recursively and collecting triangles per
 * node. Shapes below a bone are gathered into one body mesh in model space, while others stay in
 * their node's space. The collected triangles are welded into meshes only after the whole walk.
 * With far set, a second, coarser pass supplies the far meshes, matched to the first pass's nodes
 * by name.
 */
#include "bake/model/model_builder.h"

#include <algorithm>
#include <map>

#include "bake/kit/shapes.h"
#include "bake/kit/weld.h"

namespace windup::bake {
namespace {

// Serves as the parent of top nodes, and as the key in `meshes` for shapes outside any node.
constexpr int kNoNode = -1;

// A node's space is never mirrored; what is inside it is.
const Mat4 kMirrorX{{-1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

std::string NodeName(const Statement& statement, const Placement& placement) {
  std::string name = statement.Arg(0).text;
  if (placement.leftSide && (name.ends_with("_r") || name.ends_with("_l")))
    name.back() = name.back() == 'r' ? 'l' : 'r';
  return name;
}

// One pass over a model's statements, at one level of detail.
class ModelPass {
 public:
  ModelPass(const Statement& statement, const Palette& palette, Grade grade) : palette(palette) {
    // The two extra nodes come after the walk, once all loose shapes and bones are known.
    Add(statement.children, Placement{.grade = grade}.Inside(statement), kNoNode);
    if (!meshes[kNoNode].empty()) AddMeshNode("mesh", meshes[kNoNode]);
    if (!body.empty()) AddMeshNode("body", body).skin = std::make_shared<Skin>(skin);
  }

  Model model;
  std::map<int, Triangles> meshes;  // by node

 private:
  void Add(const Script& script, const Placement& outer, int node) {
    Walk(script, outer, [&](const Statement& statement, const Placement& placement) {
      if (statement.keyword == "node" || statement.keyword == "bone") return AddNode(statement, placement, node);
      if (statement.keyword == "on" || statement.keyword == "bind") return Reopen(statement, placement);
      AddTriangles(BuildShape(statement, placement, palette), node);
      Add(statement.children, placement, node);
    });
  }

  void AddNode(const Statement& statement, Placement placement, int parent) {
    const std::string name = NodeName(statement, placement);
    if (model.FindNode(name) != kNoNode) statement.Fail("there is a node " + name + " already");
    // A rotation and scale can't hold a mirror, so it is taken out of the node and handed to its
    // contents. The two cancel: if the placement mirrors x and moves by 2, the node stands at 2,
    // and a point at 0.5 inside goes to -0.5, thus 1.5, just as the full matrix would put it.
    const Mat4 inside = glm::determinant(placement.matrix) < 0 ? kMirrorX : Mat4(1);
    const Mat4 local = placement.matrix * inside;
    const Vec3 scale{glm::length(local[0]), glm::length(local[1]), glm::length(local[2])};
    const Quat rotation = glm::quat_cast(glm::mat3(local[0] / scale.x, local[1] / scale.y, local[2] / scale.z));
    const int node = static_cast<int>(model.nodes.size());
    model.nodes.push_back({name, parent, local[3], rotation, scale});
    if (statement.keyword == "bone") {
      skin.joints.push_back(node);
      // Needs the node to be in the list already, as its rest matrix is looked up by index.
      skin.inverseBinds.push_back(glm::inverse(model.RestMatrix(node)));
    }
    placement.matrix = inside;
    Add(statement.children, placement, node);
  }

  void Reopen(const Statement& statement, Placement placement) {
    const int node = model.FindNode(NodeName(statement, placement));
    if (node == kNoNode) statement.Fail("there is no node " + NodeName(statement, placement));
    // Replaces the matrix of the blocks around the statement, since the lines below are relative
    // to the named node or the model. The side and grade carry over, and the mirror is put back
    // for a left-hand copy.
    placement.matrix = (placement.leftSide ? kMirrorX : Mat4(1)) * Placement().Inside(statement).matrix;
    // Model space is turned into the node's space here, because AddNode and `on` hand their
    // contents over in that space too.
    if (statement.keyword == "bind") placement.matrix = glm::inverse(model.RestMatrix(node)) * placement.matrix;
    Add(statement.children, placement, node);
  }

  void AddTriangles(Triangles triangles, int node) {
    const auto joint = std::find(skin.joints.begin(), skin.joints.end(), node);
    const bool isBone = joint != skin.joints.end();
    // All bones share one mesh, so their shapes must be brought into one space, the one the
    // inverse binds start from.
    if (isBone) Transform(triangles, model.RestMatrix(node));
    for (Triangle& triangle : triangles) {
      // This is an index into the skin's joints, not into the model's nodes.
      for (Vertex& corner : triangle.corners) corner.bone = isBone ? joint - skin.joints.begin() : 0;
      (isBone ? body : meshes[node]).push_back(triangle);
    }
  }

  ModelNode& AddMeshNode(const std::string& name, const Triangles& triangles) {
    // Filed under the index the node is about to get, so this has to come before the node is
    // added.
    meshes[static_cast<int>(model.nodes.size())] = triangles;
    return model.nodes.emplace_back(ModelNode{.name = name});
  }

  const Palette& palette;
  Skin skin;
  Triangles body;
};

}  // namespace

Model BuildModel(const Statement& statement, const Palette& palette, Grade grade) {
  ModelPass near(statement, palette, grade);
  Model& model = near.model;
  for (int i = 0; i < std::ssize(model.nodes); ++i)
    model.nodes[i].mesh = Weld(near.meshes[i], palette, model.materials);
  if (model.nodes.empty()) statement.Fail("the model is empty");
  if (statement.Number("far", 0) == 0) return model;

  ModelPass far(statement, palette, Grade::Coarse);
  for (int i = 0; i < std::ssize(far.model.nodes); ++i) {
    // Welding into the same material list lets both levels of detail share one set of materials.
    model.nodes[model.FindNode(far.model.nodes[i].name)].farMesh = Weld(far.meshes[i], palette, model.materials);
  }
  return model;
}

}  // namespace windup::bake
