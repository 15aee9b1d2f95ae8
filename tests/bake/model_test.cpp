/*
 * Builds models from short source texts and checks them at three stages: as built, as a GLB file
 * and as decoded again. Build is the common entry; Flatten turns a model into plain triangles,
 * from which volume, bounds and pictures are worked out. Several tests compare a built model with
 * its decoded copy, because the file stores some things differently from the game. One test
 * damages a file byte by byte, and the last draws a model into an image.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>
#include <set>
#include <tuple>

#include "bake/kit/glb_encoder.h"
#include "bake/model/figure.h"
#include "bake/model/model_builder.h"
#include "bake/model/rasteriser.h"
#include "bake/text/parser.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/gltf_file.h"
#include "support/world_test.h"

namespace windup::bake {
namespace {

using test::IsNear;

Model Build(const std::string& body) {
  const Palette palette(Parse("wood 804020\nteam ffffff\nteam_red ff0000", "palette"));
  const Script script = Parse("model toy far=1\n" + body, "toy");
  Model model = BuildModel(script[0], palette);
  // Must follow BuildModel: an option counts as read only once the builder has asked for it, and
  // what is left over is a misspelling.
  RejectUnreadOptions(script);
  return model;
}

// The volume is right only if the shape is closed and every triangle faces outwards.
TEST(Shapes, EncloseTheirVolumeWithNormalsOutwards) {
  constexpr float kPi = std::numbers::pi_v<float>;
  // Sizes are radii for round shapes: the ball is 4/3 pi * 1 * 2 * 3 = 8 pi, and the capsule's
  // length of 4 includes its two caps. The mirrored box counts twice, and the extruded L has an
  // area of 3 and a depth of 2.
  const std::pair<const char*, float> cases[] = {
      {"box wood 1,2,3 bevel=.05", 6},
      {"box wood 1,2,3 bevel=0 at=5,0,0 turn=10,20,30 mirror=x", 12},
      {"ball wood 1,2,3 sides=48 axis=x", 8 * kPi},
      {"cylinder wood 1,2 sides=48 bevel=.02 axis=z", 2 * kPi},
      {"cone wood 1,3 sides=48", kPi},
      {"capsule wood 1,4 sides=48", 2 * kPi + 4 * kPi / 3},
      {"torus wood 2,.5 sides=48 rings=32", kPi * kPi},
      {"lathe wood 0,1 1,1 1,0 0,0 sides=48", kPi},
      {"tube wood 0,0,0 0,-1,0 0,-2,0 radius=1 ends=flat sides=48", 2 * kPi},
      {"extrude wood depth=2 bevel=.01 0,0 0,2 1,2 1,1 2,1 2,0", 6},
  };
  for (const auto& [line, expected] : cases) {
    float volume = 0;
    for (const Triangle& triangle : Flatten(Build(std::string("  ") + line))) {
      const auto& [a, b, c] = triangle.corners;
      const Vec3 front = glm::cross(b.position - a.position, c.position - a.position);
      // The signed volume of the tetrahedron between the triangle and the origin. Over a closed
      // surface the parts outside the shape cancel out, so its place does not matter; a triangle
      // turned inwards would subtract.
      volume += glm::dot(a.position, front) / 6;
      ASSERT_GT(glm::dot(front, a.normal), 0) << line;
    }
    // The two per cent leave room for bevels and flat facets: 48 sides enclose about 0.3 per cent
    // less than a circle.
    EXPECT_NEAR(volume, expected, expected * 0.02f) << line;
  }
}

TEST(Shapes, RejectWhatMakesNoSense) {
  for (const char* line : {"  box 1", "  box oak 1", "  box wood 1,2", "  box wood 0", "  box wood 1 bevle=1",
                           "  blob wood 1", "  lathe wood 1,1", "  on nothing", "  node a mirror=x"}) {
    EXPECT_THAT([&] { Build(line); }, testing::ThrowsMessage<BakeError>(testing::StartsWith("toy:2:"))) << line;
  }
}

// The mirrored bone yields a second one, arm_l, at -2,0,0 and turned by -30. The hat hangs on a
// plain node, so it keeps a mesh of its own beside the skinned body.
constexpr char kArms[] = R"(
  bone root at=0,1,0
    bone arm_r at=2,0,0 turn=0,30,0 mirror=x
      ball team .5 at=1,0,0
  node hat at=0,3,1
    box wood 1
)";

TEST(Models, SurviveTheirFileWithMirroredBonesAndSkin) {
  Model model = *Model::Decode(EncodeGlb(Build(kArms)));
  ModelNode& left = model.nodes.at(model.FindNode("arm_l"));
  EXPECT_THAT(left.position, IsNear(Vec3(-2, 0, 0), 1e-5));
  EXPECT_THAT(EulerAngles(left.rotation), IsNear(Vec3(0, -30, 0), 1e-3));

  const ModelNode& body = model.nodes.at(model.FindNode("body"));
  EXPECT_LT(body.farMesh->TriangleCount(), body.mesh->TriangleCount() / 2);
  EXPECT_EQ(model.materials[body.mesh->submeshes.at(0).material].name, "team");
  const Mesh& hat = *model.nodes.at(model.FindNode("hat")).mesh;
  EXPECT_THAT(Vec3(hat.vertices[0].color), IsNear(Vec3(Rgb(0x804020)), 1e-3));
  const Vertex &a = hat.vertices[hat.indices[0]], &b = hat.vertices[hat.indices[1]], &c = hat.vertices[hat.indices[2]];
  // The box is centred on its node, so an outward face points the same way as its corners. This
  // fails if the winding is not flipped together with the axis in the file.
  EXPECT_GT(glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.position), 0);

  left.rotation = Euler(0, 0, 90);  // the left ball now hangs below its shoulder
  const auto [low, high] = BoundsOf(Flatten(model));
  EXPECT_NEAR(low.y, -0.5f, 0.05f);
  EXPECT_NEAR(low.x, -2.5f, 0.05f);
  // The right ball is still turned by 30 degrees: 2 + cos 30 + 0.5 = 3.37.
  EXPECT_NEAR(high.x, 3.37f, 0.05f);
}

TEST(Models, AreStoredRightHandedAndKeepTheirPictures) {
  Model model = Build(kArms);
  // Two pixels of four bytes, all different, so that a swapped channel or pixel would show.
  model.materials[0].picture = std::make_shared<Picture>(2, 1, std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8});
  const std::string bytes = EncodeGlb(model);
  // The file negates x: the right arm lies at 2 in the game. The lookup also relies on the nodes
  // keeping their order in the file.
  EXPECT_EQ(GltfFile(bytes)->nodes[model.FindNode("arm_r")].translation[0], -2);
  EXPECT_THAT(Model::Decode(bytes)->materials[0].picture->Pixels(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST(Models, KeepShadesBrighterThanTheirFileAllows) {
  // The red of wood is 128/255, which times 2.2 gives about 1.10. The plain box shares the node,
  // so the dimmer shade has to survive next to the bright one.
  const Model built = Build("  node lamp\n    box wood*2.2 1\n    box wood .5 at=2,0,0");
  const std::string bytes = EncodeGlb(built);
  const GltfFile file(bytes);
  for (const float channel : file.Numbers(file->meshes[0].primitives[0].attributes.at("COLOR_0"), 4)) {
    ASSERT_LE(channel, 1);
  }
  const auto colors = [](const Model& model) {
    std::set<std::tuple<float, float, float>> seen;
    for (const Vertex& vertex : model.nodes.at(model.FindNode("lamp")).mesh->vertices) {
      seen.emplace(vertex.color.r, vertex.color.g, vertex.color.b);
    }
    return seen;
  };
  // Cutting the colours off at 1 would satisfy the loop above but fail here, where they are
  // compared exactly.
  EXPECT_THAT(colors(*Model::Decode(bytes)), testing::ElementsAreArray(colors(built)));
  EXPECT_GT(std::get<0>(*colors(built).rbegin()), 1) << "the red of wood*2.2 lies beyond 1";
}

TEST(Models, HangTheirTopBonesFromOneNodeOfTheFile) {
  // Two bones without a parent. The joints of a glTF skin need a common root, so the file gets an
  // extra node that decoding must take away again.
  const Model built = Build(R"(
  bone base
    box wood 1
  bone lid at=0,1,0
    bone knob at=0,.5,0
      ball wood .2
)");
  const std::string bytes = EncodeGlb(built);
  const GltfFile file(bytes);
  const std::vector<tinygltf::Node>& nodes = file->nodes;
  const auto skeleton = std::ranges::find(nodes, "skeleton", &tinygltf::Node::name);
  ASSERT_NE(skeleton, nodes.end());
  EXPECT_THAT(skeleton->children, testing::ElementsAre(built.FindNode("base"), built.FindNode("lid")));

  const Model decoded = *Model::Decode(bytes);
  const auto shape = [](const Model& model) {
    std::vector<std::pair<std::string, int>> tree;
    for (const ModelNode& node : model.nodes) tree.emplace_back(node.name, node.parent);
    return tree;
  };
  EXPECT_EQ(shape(decoded), shape(built)) << "the game sees the model as it was made";
  const auto [low, high] = BoundsOf(Flatten(built));
  EXPECT_THAT(BoundsOf(Flatten(decoded)).first, IsNear(low, 1e-5));
  EXPECT_THAT(BoundsOf(Flatten(decoded)).second, IsNear(high, 1e-5));
  EXPECT_EQ(GltfFile(EncodeGlb(Build(kArms)))->nodes.size(), Build(kArms).nodes.size()) << "one top bone is enough";
}

TEST(Models, DamagedFilesAreRefusedOrSafeToUse) {
  const std::string sound = EncodeGlb(Build(kArms));
  EXPECT_THROW(Model::Decode(sound.substr(0, sound.size() / 2)), AssetError);
  int refused = 0;
  // The text before the binary chunk holds the counts, offsets and indices, so a digit changed to
  // 9 often points beyond the data. A model that is accepted must still survive Flatten; an
  // exception other than AssetError fails the test.
  for (size_t at = 0; at < sound.find("BIN"); ++at) {
    if (!std::isdigit(static_cast<unsigned char>(sound[at])) || at % 2) continue;
    std::string damaged = sound;
    damaged[at] = '9';
    try {
      Flatten(*Model::Decode(damaged), true);
    } catch (const AssetError&) {
      ++refused;
    }
  }
  // Proves that the loop did hit numbers that matter.
  EXPECT_GT(refused, 20);
}

TEST(Rasteriser, FacesTheFigureAndHidesWhatIsBehind) {
  const Model model = Build("  box team 1 at=1,1,1\n  box wood 3,3,1 at=.5,.5,0");
  // The focus puts the origin in the middle and shows 2 units to each side, so a unit is 10
  // pixels. Pixel 10,10 is then x=1, y=1, where both boxes lie and the nearer red one must win;
  // pixel 36,36 is x=-1.6, y=-1.6, beyond both.
  const Image image = Rasterise(Flatten(model), {.size{40}, .focus = Vec4(0, 0, 0, 2)});
  EXPECT_LT(image.At(10, 10).g, 0.01f) << "the red box on its right is on the picture's left";
  EXPECT_GT(image.At(10, 10).r, 0.5f);
  EXPECT_GT(image.At(25, 25).g, 0.1f);
  EXPECT_EQ(image.At(36, 36).a, 0);
}

}  // namespace
}  // namespace windup::bake
