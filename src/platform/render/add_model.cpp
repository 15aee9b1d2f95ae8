/*
 * Builds a tree of objects from a model's nodes. All objects are made before the first renderer,
 * because a skin names its joints by node index and may point to a later node.
 */
#include "platform/render/add_model.h"

#include "platform/assets/assets.h"
#include "platform/render/mesh_renderer.h"

namespace windup {
namespace {

void AddRenderer(Object& object, const ModelNode& node, const Model& model, const std::vector<Object*>& objects) {
  auto& renderer = object.Add<MeshRenderer>(node.mesh, model.materials.empty() ? Materials(1) : model.materials);
  renderer.farMesh = node.farMesh;
  renderer.skin = node.skin;
  if (!node.skin) return;
  // Bones keep the order of the skin's joints.
  for (const int joint : node.skin->joints) renderer.bones.emplace_back(objects.at(joint));
}

}  // namespace

Object& AddModel(Object& parent, std::string_view path) {
  const auto model = LoadAsset<Model>(path);
  // Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
  std::string name(path.substr(path.rfind('/') + 1));
  return model ? AddModel(parent, *model, std::move(name)) : parent.AddChild(std::move(name));
}

Object& AddModel(Object& parent, const Model& model, std::string name) {
  Object& root = parent.AddChild(std::move(name));
  std::vector<Object*> objects;
  for (const ModelNode& node : model.nodes) {
    // A parent must precede its children in the list, or `at` throws. A negative index means the
    // root.
    Object& above = node.parent < 0 ? root : *objects.at(node.parent);
    objects.push_back(&above.AddChild(node.name, node.position, node.rotation));
    objects.back()->SetLocalScale(node.scale);
  }
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (model.nodes[i].mesh) AddRenderer(*objects[i], model.nodes[i], model, objects);
  }
  root.SetLayerOfTree(parent.GetLayer());
  return root;
}

}  // namespace windup
