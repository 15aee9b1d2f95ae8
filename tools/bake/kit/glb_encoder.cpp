/*
 * Writes a model as a binary glTF file. Encode adds the materials and then the nodes in the
 * model's own order, so indices of materials, joints and parents hold in the file without
 * translation. Nodes bring their meshes and skins along, materials their pictures. Positions,
 * normals, rotations and bind matrices pass through Flip on the way, and triangles are turned
 * round to suit. Where there are several top bones, they are gathered below one extra node, which
 * is appended last.
 */
#include "bake/kit/glb_encoder.h"

#include <algorithm>
#include <map>
#include <set>

#include "bake/kit/glb_writer.h"
#include "platform/assets/gltf_space.h"

namespace windup::bake {
namespace {

using gltf::Flip;

// The name of the node that holds a model's top bones in its file.
constexpr char kSkeleton[] = "skeleton";

glm::vec4 Linear(const Vertex& vertex) { return gltf::ToLinear(vertex.color); }
Vec3 Excess(const Vertex& vertex) { return glm::max(Vec3(Linear(vertex)) - 1.f, 0.f); }

// Joints without a parent, over all skins; a joint that several skins share counts once.
std::set<int> TopJoints(const Model& model) {
  std::set<int> top;
  for (const ModelNode& node : model.nodes) {
    if (!node.skin) continue;
    for (const int joint : node.skin->joints) {
      if (model.nodes.at(joint).parent < 0) top.insert(joint);
    }
  }
  return top;
}

template <int N>
std::vector<double> Doubles(glm::vec<N, float> vector) {
  return {&vector[0], &vector[0] + N};
}

class GlbEncoder : GlbWriter {
 public:
  std::string Encode(const Model& model) {
    // A single top bone is a root already; glTF wants the joints of a skin to have one in common.
    if (const std::set<int> top = TopJoints(model); top.size() > 1) gathered = top;
    // The skeleton is referred to before it is added, by the index that it will get after all of
    // the model's nodes.
    skeletonIndex = static_cast<int>(model.nodes.size());
    for (const Material& material : model.materials) AddMaterial(material);
    for (const ModelNode& node : model.nodes) AddNode(node);
    if (!skeleton.children.empty()) Append(file.nodes, skeleton);
    return Bytes();
  }

 private:
  int AddTexture(const Picture& picture) {
    // Known by address: materials that share one Picture share a texture, but equal pictures held
    // apart are stored twice.
    if (const auto known = textures.find(&picture); known != textures.end()) return known->second;
    const std::string png = picture.Encode();
    tinygltf::Image image;
    image.mimeType = "image/png";
    image.bufferView = AddView(png.data(), png.size());
    tinygltf::Texture texture;
    texture.source = Append(file.images, image);
    return textures[&picture] = Append(file.textures, texture);
  }

  void AddMaterial(const Material& source) {
    tinygltf::Material& material = file.materials.emplace_back();
    material.name = source.name;
    material.pbrMetallicRoughness.baseColorFactor = Doubles(gltf::ToLinear(source.color));
    // glTF takes a missing factor as 1, fully metallic.
    material.pbrMetallicRoughness.metallicFactor = 0;
    if (source.picture) material.pbrMetallicRoughness.baseColorTexture.index = AddTexture(*source.picture);
    material.alphaMode = source.blend ? "BLEND" : "OPAQUE";
    material.doubleSided = source.doubleSided;
    if (!source.unlit) return;
    material.extensions[gltf::kUnlit] = tinygltf::Value(tinygltf::Value::Object());
    // Assigned, not added, so that the list names the extension once for any number of unlit
    // materials.
    file.extensionsUsed = {gltf::kUnlit};
  }

  std::map<std::string, int> AddAttributes(const std::vector<Vertex>& vertices, bool skinned) {
    std::map<std::string, int> attributes = {
        {"POSITION", AddAccessor(vertices, TINYGLTF_TYPE_VEC3, [](auto& v) { return Flip(v.position); })},
        {"NORMAL", AddAccessor(vertices, TINYGLTF_TYPE_VEC3, [](auto& v) { return Flip(v.normal); })},
        {"COLOR_0", AddAccessor(vertices, TINYGLTF_TYPE_VEC4, [](auto& v) { return glm::min(Linear(v), 1.f); })},
        {"TEXCOORD_0", AddAccessor(vertices, TINYGLTF_TYPE_VEC2, [](auto& v) { return v.uv; })},
    };
    if (std::ranges::any_of(vertices, [](auto& v) { return Excess(v) != Vec3(0); })) {
      attributes[gltf::kColorExcess] = AddAccessor(vertices, TINYGLTF_TYPE_VEC3, Excess);
    }
    Mesh box{.vertices = vertices};
    box.FitBounds();
    // Flipping may swap the ends of an axis: 1 to 3 negated is -1 to -3, whose minimum is -3. So
    // the smaller and larger are picked anew.
    file.accessors[attributes["POSITION"]].minValues = Doubles(glm::min(Flip(box.boundsMin), Flip(box.boundsMax)));
    file.accessors[attributes["POSITION"]].maxValues = Doubles(glm::max(Flip(box.boundsMin), Flip(box.boundsMax)));
    if (!skinned) return attributes;
    const auto joints = [](const Vertex& v) { return glm::vec<4, uint16_t>(v.bone, 0, 0, 0); };
    attributes["JOINTS_0"] = AddAccessor(vertices, TINYGLTF_TYPE_VEC4, joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    attributes["WEIGHTS_0"] = AddAccessor(vertices, TINYGLTF_TYPE_VEC4, [](auto&) { return Vec4(1, 0, 0, 0); });
    return attributes;
  }

  tinygltf::Primitive ToPrimitive(const Mesh& mesh, const Submesh& submesh, bool skinned) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<int> placeOf(mesh.vertices.size(), -1);
    for (uint32_t i = submesh.firstIndex; i < submesh.firstIndex + submesh.indexCount; i += 3) {
      // Flip mirrors space, so the last two corners change places to keep the face's front. A
      // first triangle of 7, 8, 9 is read as 7, 9, 8, and these vertices become 0, 1, 2 of the
      // primitive.
      for (const uint32_t index : {mesh.indices[i], mesh.indices[i + 2], mesh.indices[i + 1]}) {
        if (placeOf[index] < 0) placeOf[index] = Append(vertices, mesh.vertices[index]);
        indices.push_back(placeOf[index]);
      }
    }
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = submesh.material;
    primitive.attributes = AddAttributes(vertices, skinned);
    primitive.indices = AddAccessor(
        indices, TINYGLTF_TYPE_SCALAR, [](uint32_t i) { return i; }, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    return primitive;
  }

  int AddMesh(const Mesh& source, bool skinned) {
    tinygltf::Mesh mesh;
    for (const Submesh& submesh : source.submeshes) {
      // An empty accessor is not valid glTF, so an empty submesh is left out.
      if (submesh.indexCount > 0) mesh.primitives.push_back(ToPrimitive(source, submesh, skinned));
    }
    return Append(file.meshes, mesh);
  }

  int AddSkin(const Skin& source) {
    tinygltf::Skin skin;
    skin.joints = source.joints;
    skin.inverseBindMatrices = AddAccessor(source.inverseBinds, TINYGLTF_TYPE_MAT4, [](Mat4 m) { return Flip(m); });
    return Append(file.skins, skin);
  }

  void AddNode(const ModelNode& source) {
    tinygltf::Node node;
    const Quat rotation = Flip(source.rotation);
    const bool skinned = source.skin != nullptr;
    node.name = source.name;
    node.translation = Doubles(Flip(source.position));
    node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    node.scale = Doubles(source.scale);
    if (source.mesh) node.mesh = AddMesh(*source.mesh, skinned);
    // A glTF node holds one mesh, so the index of the far one goes into the extras.
    if (source.farMesh) {
      node.extras = tinygltf::Value(
          tinygltf::Value::Object{{gltf::kFarMesh, tinygltf::Value(AddMesh(*source.farMesh, skinned))}});
    }
    if (skinned) node.skin = AddSkin(*source.skin);
    const int index = Append(file.nodes, node);
    // A parent must come before its children in the model, since SiblingList looks it up among the
    // nodes already added.
    SiblingList(source, index).push_back(index);
  }

  std::vector<int>& SiblingList(const ModelNode& source, int index) {
    if (source.parent >= 0) return file.nodes[source.parent].children;
    if (!gathered.contains(index)) return file.scenes[0].nodes;
    // True until the caller adds the first bone. With 5 nodes and top joints 1 and 3, node 1 puts
    // index 5 into the scene and goes below it, and node 3 joins it there.
    if (skeleton.children.empty()) {  // it takes the place of the first bone that it holds
      skeleton.name = kSkeleton;
      skeleton.extras = tinygltf::Value(tinygltf::Value::Object{{gltf::kBoneHolder, tinygltf::Value(true)}});
      file.scenes[0].nodes.push_back(skeletonIndex);
    }
    return skeleton.children;
  }

  std::map<const Picture*, int> textures;
  std::set<int> gathered;  // the top joints that go below the skeleton
  tinygltf::Node skeleton;
  int skeletonIndex = 0;  // after the model's nodes
};

}  // namespace

std::string EncodeGlb(const Model& model) { return GlbEncoder().Encode(model); }

}  // namespace windup::bake
