/*
 * Turns the bytes of a binary glTF file into a Model, mirrored into the game's space and with
 * colours as displayed. ModelDecoder reads materials, then meshes, then the node tree, then skins,
 * and last attaches meshes and skins to nodes. That order matters: meshes refer to materials,
 * skins need placeOf, which ReadNodes fills, and Attach needs all of them. Bad indices and shapes
 * throw AssetError on the way.
 */
#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <numeric>

#include "platform/assets/gltf_file.h"
#include "platform/assets/gltf_space.h"
#include "platform/assets/model.h"

namespace windup {
namespace {

using gltf::Flip;

uint32_t CheckedIndex(float number, size_t count) {
  // The test comes before the cast, since casting a float outside the integer's range is
  // undefined. NaN cannot get here, as Numbers refuses it.
  if (number < 0 || number >= static_cast<float>(count)) throw AssetError("a mesh's index is out of range");
  return static_cast<uint32_t>(number);
}

// COLOR_0, and what a brighter shade adds to it.
Color ShownColor(const float* stored, const float* excess) {
  // The two are added while still linear, and alpha is left alone. A stored 1 with an excess of
  // 0.5 gives 1.5, shown as 1.5^(1 / 2.2), about 1.2.
  const glm::vec4 linear = glm::make_vec4(stored);
  return gltf::FromLinear(excess ? linear + glm::vec4(glm::make_vec3(excess), 0) : linear);
}

// Good for one Decode, which moves the model out.
class ModelDecoder {
 public:
  explicit ModelDecoder(std::string_view bytes) : file(bytes), placeOf(file->nodes.size(), kUnread) {}

  Model Decode() {
    for (const tinygltf::Material& material : file->materials) model.materials.push_back(ReadMaterial(material));
    for (const tinygltf::Mesh& mesh : file->meshes) meshes.push_back(ReadMesh(mesh));
    ReadNodes();
    for (const tinygltf::Skin& skin : file->skins) skins.push_back(ReadSkin(skin));
    // Nodes outside the scene and bone holders have a negative place, and are passed over.
    for (size_t i = 0; i < placeOf.size(); ++i) {
      if (placeOf[i] >= 0) Attach(file->nodes[i], model.nodes[placeOf[i]]);
    }
    return std::move(model);
  }

 private:
  Material ReadMaterial(const tinygltf::Material& source) const {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    Material material{.name = source.name,
                      .blend = source.alphaMode == "BLEND",
                      .unlit = source.extensions.contains(gltf::kUnlit),
                      .doubleSided = source.doubleSided};
    // Without a factor the colour stays white, which leaves the picture as it is.
    if (surface.baseColorFactor.size() == 4) {
      material.color = gltf::FromLinear(glm::make_vec4(surface.baseColorFactor.data()));
    }
    if (surface.baseColorTexture.index >= 0) {
      const int image = GltfFile::At(file->textures, surface.baseColorTexture.index).source;
      const std::vector<unsigned char>& png = GltfFile::At(file->images, image).image;
      material.picture = Picture::Decode({reinterpret_cast<const char*>(png.data()), png.size()});
    }
    return material;
  }

  std::vector<Vertex> ReadVertices(const tinygltf::Primitive& primitive) const {
    std::vector<Vertex> vertices;
    // Gives an attribute's numbers, or an empty list when the mesh lacks it; Numbers never returns
    // an empty list of its own. The first attribute found sets the vertex count and the others
    // must match: with 24 positions, a NORMAL of 22 elements has 66 numbers instead of 72 and
    // throws.
    const auto attribute = [&](const char* name, int width) {
      const auto found = primitive.attributes.find(name);
      if (found == primitive.attributes.end()) return std::vector<float>();
      std::vector<float> numbers = file.Numbers(found->second, width);
      if (vertices.empty()) vertices.resize(numbers.size() / width);
      if (numbers.size() != vertices.size() * width) throw AssetError("a mesh's attributes differ in length");
      return numbers;
    };
    const auto positions = attribute("POSITION", 3), normals = attribute("NORMAL", 3), colors = attribute("COLOR_0", 4),
               uvs = attribute("TEXCOORD_0", 2), joints = attribute("JOINTS_0", 4), weights = attribute("WEIGHTS_0", 4),
               excess = attribute(gltf::kColorExcess, 3);
    if (positions.empty()) throw AssetError("a mesh has no positions");

    for (size_t i = 0; i < vertices.size(); ++i) {
      Vertex& vertex = vertices[i];
      vertex.position = Flip(glm::make_vec3(&positions[i * 3]));
      if (!normals.empty()) vertex.normal = Flip(glm::make_vec3(&normals[i * 3]));
      if (!colors.empty()) vertex.color = ShownColor(&colors[i * 4], excess.empty() ? nullptr : &excess[i * 3]);
      if (!uvs.empty()) vertex.uv = glm::make_vec2(&uvs[i * 2]);
      if (joints.empty() || weights.empty()) continue;
      // Only the joint of greatest weight is kept, the first on a tie. For vertex 3 with weights
      // 0.2, 0.7, 0.1 and 0, the heaviest is number 13 of the whole list, so joints[13] is the
      // bone.
      const float* heaviest = std::max_element(&weights[i * 4], &weights[i * 4] + 4);
      // The skin is not known yet, so this is only a wide bound; Attach checks the bone against
      // the skin's joints.
      vertex.bone = CheckedIndex(joints[heaviest - weights.data()], file->nodes.size());
    }
    return vertices;
  }

  // A primitive without a usable material gets a default one, placed after the file's own. With 3
  // materials that is index 3, and later calls resize to the same 4 and add nothing. This relies
  // on Decode having read all the materials first.
  int MaterialOf(const tinygltf::Primitive& primitive) {
    if (primitive.material >= 0 && primitive.material < std::ssize(file->materials)) return primitive.material;
    model.materials.resize(file->materials.size() + 1);
    return static_cast<int>(file->materials.size());
  }

  void AddPrimitive(const tinygltf::Primitive& primitive, Mesh& mesh) {
    const std::vector<Vertex> vertices = ReadVertices(primitive);
    std::vector<float> corners(vertices.size());
    // Without indices the vertices are taken in order: 0, 1, 2 and so on.
    std::iota(corners.begin(), corners.end(), 0);
    if (primitive.indices >= 0) corners = file.Numbers(primitive.indices, 1);
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || corners.size() % 3) throw AssetError("a mesh is not triangles");

    // The submesh must be noted before its indices are added, so that the present size is where it
    // starts.
    mesh.submeshes.push_back(
        {static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(corners.size()), MaterialOf(primitive)});
    for (size_t i = 0; i < corners.size(); i += 3) {
      // Flip mirrors the positions, which turns every triangle round, so the last two corners
      // change places. After 10 earlier vertices, the corners 4, 5, 6 become 14, 16, 15.
      for (const size_t corner : {i, i + 2, i + 1}) {
        mesh.indices.push_back(mesh.vertices.size() + CheckedIndex(corners[corner], vertices.size()));
      }
    }
    // This comes last, because the loop above uses the old vertex count as the offset of the new
    // indices.
    mesh.vertices.insert(mesh.vertices.end(), vertices.begin(), vertices.end());
  }

  std::shared_ptr<const Mesh> ReadMesh(const tinygltf::Mesh& source) {
    auto mesh = std::make_shared<Mesh>();
    for (const tinygltf::Primitive& primitive : source.primitives) AddPrimitive(primitive, *mesh);
    mesh->FitBounds();
    return mesh;
  }

  static ModelNode ReadNode(const tinygltf::Node& source, int parent) {
    ModelNode node{.name = source.name, .parent = parent};
    if (source.translation.size() == 3) node.position = glm::make_vec3(source.translation.data());
    if (source.scale.size() == 3) node.scale = glm::make_vec3(source.scale.data());
    // glTF stores x, y, z, w, while glm's constructor takes w first.
    if (const auto& r = source.rotation; r.size() == 4) node.rotation = glm::dquat(r[3], r[0], r[1], r[2]);
    // A matrix replaces the separate parts; its skew and perspective are dropped, as a ModelNode
    // has no place for them.
    if (source.matrix.size() == 16) {
      Vec3 skew;
      glm::vec4 perspective;
      glm::decompose(Mat4(glm::make_mat4(source.matrix.data())), node.scale, node.rotation, node.position, skew,
                     perspective);
    }
    // Both ways of giving a transform pass through here. The scale needs no change, because
    // mirroring an axis does not alter the scale along it.
    node.position = Flip(node.position);
    node.rotation = Flip(node.rotation);
    return node;
  }

  // Depth first, so that parents come before their children. The bones that a holder holds stay at the top.
  void ReadNodes() {
    std::vector<std::pair<int, int>> pending;  // the file's node, and its parent in the model
    const auto queue = [&](const std::vector<int>& nodes, int parent) {
      // Pushed in reverse, since the last one in is the first one out: children 4, 5, 6 are then
      // read as 4, 5, 6.
      for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) pending.emplace_back(*node, parent);
    };
    // A file that names no default scene has -1 here and gets scene 0; one without scenes throws.
    queue(GltfFile::At(file->scenes, std::max(file->defaultScene, 0)).nodes, -1);
    while (!pending.empty()) {
      const auto [index, parent] = pending.back();
      pending.pop_back();
      // Meeting a node again means that it has two parents or lies in a loop, which would never
      // end.
      if (GltfFile::At(placeOf, index) != kUnread) throw AssetError("the nodes do not form a tree");
      const tinygltf::Node& source = file->nodes[index];
      // The holder gets no node in the model, and its own transform is dropped. Its children are
      // queued with its parent, -1, so they land at the top.
      if (parent < 0 && source.extras.Has(gltf::kBoneHolder)) {
        placeOf[index] = kHolder;
        queue(source.children, parent);
        continue;
      }
      placeOf[index] = static_cast<int>(model.nodes.size());
      model.nodes.push_back(ReadNode(source, parent));
      queue(source.children, placeOf[index]);
    }
  }

  std::shared_ptr<const Skin> ReadSkin(const tinygltf::Skin& source) const {
    const std::vector<float> matrices = file.Numbers(source.inverseBindMatrices, 16);
    // More matrices than joints are accepted. A skin that names no matrices has already thrown in
    // Numbers.
    if (matrices.size() < source.joints.size() * 16) throw AssetError("a skin lacks bind matrices");
    auto skin = std::make_shared<Skin>();
    for (size_t i = 0; i < source.joints.size(); ++i) {
      skin->joints.push_back(GltfFile::At(placeOf, source.joints[i]));
      // True for a node that was never reached and for a holder alike.
      if (skin->joints.back() < 0) throw AssetError("a joint is not in the scene");
      // Flipped like the nodes and vertices, so that the three still cancel out at rest.
      skin->inverseBinds.push_back(Flip(glm::make_mat4(&matrices[i * 16])));
    }
    return skin;
  }

  void Attach(const tinygltf::Node& source, ModelNode& node) const {
    if (source.mesh < 0) return;
    node.mesh = GltfFile::At(meshes, source.mesh);
    if (source.extras.Has(gltf::kFarMesh)) {
      node.farMesh = GltfFile::At(meshes, source.extras.Get(gltf::kFarMesh).GetNumberAsInt());
    }
    if (source.skin < 0) return;
    node.skin = GltfFile::At(skins, source.skin);
    for (const auto& mesh : {node.mesh, node.farMesh}) {
      if (!mesh) continue;
      // Called only for its error. The test is made for each node, because the same mesh may be
      // used with different skins.
      for (const Vertex& vertex : mesh->vertices) GltfFile::At(node.skin->joints, static_cast<int>(vertex.bone));
    }
  }

  // Must be declared before placeOf, whose size comes from the parsed file: members are set up in
  // the order of declaration.
  GltfFile file;
  // Both are negative, so that one test for >= 0 tells real places from them.
  static constexpr int kUnread = -1, kHolder = -2;
  std::vector<int> placeOf;  // for each of the file's nodes, its index in the model, or one of the above
  std::vector<std::shared_ptr<const Mesh>> meshes;
  std::vector<std::shared_ptr<const Skin>> skins;
  Model model;
};

}  // namespace

std::shared_ptr<const Model> Model::Decode(std::string_view bytes) {
  return std::make_shared<Model>(ModelDecoder(bytes).Decode());
}

}  // namespace windup
