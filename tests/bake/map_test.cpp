/*
 * Bakes a small map with a few extra lines of source and checks the result as a player, a bot or
 * the physics would meet it. ShownAt stands in for the renderer: it finds the top triangle over a
 * point and combines vertex colour, lightmap and sun. Other tests count triangles, look at
 * colliders and markers, or ask the navigation mesh for the nearest ground. The last test encodes
 * and decodes a map and expects damaged bytes to be refused.
 */
#include "platform/assets/map.h"

#include "platform/assets/asset_error.h"
#include "platform/navigation/nav_mesh.h"
#include "support/small_map.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Stands on the ground from -3 to 3 in x and z and reaches up to 8. The points in the tests below
// are chosen around these sides.
const std::string kTower = "solid box white 6,8,6 at=0,4,0 bevel=0\n";

// What the top face over a point shows.
Vec3 ShownAt(const Map& map, float x, float z) {
  // Twice the signed area of a triangle seen from above; the heights do not matter. It is positive
  // when the face looks up.
  const auto area = [](Vec3 a, Vec3 b, Vec3 c) { return glm::cross(b - a, c - a).y; };
  Vec3 shown(-1);
  float top = -100;
  for (const MapChunk& chunk : map.chunks) {
    for (size_t i = 0; i < chunk.indices.size(); i += 3) {
      const auto corner = [&](int index) { return chunk.vertices[chunk.indices[i + index]]; };
      const MapVertex a = corner(0), b = corner(1), c = corner(2);
      const Vec3 point(x, 0, z);
      // The three areas weigh the corners. For corners (0,0), (0,2), (2,0) in x and z and the
      // point (.5,.5) they are 2, 1 and 1, so the first corner counts for half.
      const Vec3 areas(area(point, b.position, c.position), area(a.position, point, c.position),
                       area(a.position, b.position, point));
      // A negative area means that the point lies outside or the face looks down; three zeros
      // would divide by zero below. The height of one corner stands for the whole face, which is
      // exact for level faces.
      if (std::min({areas.x, areas.y, areas.z}) < 0 || areas == kZero || a.position.y <= top) continue;
      top = a.position.y;
      const Vec2 uv = (a.lightUv * areas.x + b.lightUv * areas.y + c.lightUv * areas.z) / glm::dot(areas, kOne);
      const glm::ivec2 texel(uv * Vec2(map.lightmap->Width(), map.lightmap->Height()));
      const auto bytes = [](const uint8_t* rgba) { return Vec4(rgba[0], rgba[1], rgba[2], rgba[3]) / 255.f; };
      const Vec4 light = bytes(&map.lightmap->Pixels()[(texel.y * map.lightmap->Width() + texel.x) * 4]);
      const Vec4 color = bytes(a.color.data());
      // The alphas of the vertex and of the lightmap both scale the sun, while the lightmap's
      // colour is added as it is.
      shown = color * (light + map.atmosphere.sunColor * color.a * light.a);
    }
  }
  return shown;
}

TEST(MapBaker, LightsOpenGroundShadowsAndCorners) {
  const Map map = BakeSmallMap(kTower + "paint plate white -9,-1 -7,-1 -7,1 -9,1 at=0,.03,0 turn=-90,0,0\n");
  // The tower's shadow falls towards -x. The corner point lies 0.4 from the wall, where the tower
  // also hides much of the sky, so it must be darker than the plain shadow.
  const float open = ShownAt(map, 14, 14).r, shadow = ShownAt(map, -10, 2).r, corner = ShownAt(map, -3.4f, 0).r;
  EXPECT_NEAR(open, 0.97f, 0.03f);
  EXPECT_NEAR(shadow, 0.62f, 0.05f);
  EXPECT_LT(corner, shadow - 0.05f);
  EXPECT_GT(corner, 0.35f) << "the dark under the tower leaks out";
  EXPECT_NEAR(ShownAt(map, -8, 0).r, shadow, 0.05f) << "paint shows the light of what it lies on";

  EXPECT_EQ(map.shadows.Sunlight({-6, 2, 0}), 0);
  for (const Vec3 sunny : {Vec3(-6, 9, 0), Vec3(6, 2, 0), Vec3(-6, 2, 6), Vec3(900, 2, 0)}) {
    EXPECT_EQ(map.shadows.Sunlight(sunny), 1);
  }
}

TEST(MapBaker, DropsFacesThatNobodySees) {
  const int floor = BakeSmallMap("").TriangleCount();
  // The tower keeps five sides of two triangles, as its underside rests on the floor, and a ball
  // inside it adds none. Two towers side by side lose the faces where they touch: 2 * 4 * 2 = 16.
  const std::pair<std::string, int> cases[] = {
      {kTower, 10},
      {kTower + "ball white 2 at=0,4,0\n", 10},
      {kTower + "box white 6,8,6 at=6,4,0 bevel=0\n", 16},
      {"box white 4 at=60,8,0 bevel=0\n", 10},
      {"collider box white 4\nfence box white 4 at=8,0,0\nshadow box white 4 at=0,9,0\n", 0},
  };
  for (const auto& [lines, triangles] : cases)
    EXPECT_EQ(BakeSmallMap(lines).TriangleCount() - floor, triangles) << lines;
}

TEST(MapBaker, GivesEachSolidTheSimplestCollider) {
  const Map map = BakeSmallMap(R"(solid box white 2,4,6 at=1,2,3 turn=0,90,0 scale=-2,1,1
  ball white 1
solid cylinder white 2,4 sides=6 at=9,2,9
fence torus white 3,1 at=-9,0,9
)");
  // The ball inside the solid box brings no collider of its own, or the box would not be third
  // from the end.
  const auto added = std::span(map.colliders).last(3);
  EXPECT_EQ(added[0].shape, MapCollider::Shape::Box);
  EXPECT_THAT(added[0].center, IsNear(Vec3(1, 2, 3), 0.001f));
  // The scale makes the box 4,4,6 and the quarter turn swaps x and z, giving 6,4,4. Signs are
  // dropped because mirroring and turning may flip them.
  EXPECT_THAT(glm::abs(added[0].rotation * added[0].size), IsNear(Vec3(6, 4, 4), 0.001f));
  EXPECT_EQ(added[1].shape, MapCollider::Shape::Hull);
  // Six corners at each end of the cylinder. The torus has a hole that a hull would fill, so it
  // keeps its triangles.
  EXPECT_EQ(added[1].points.size(), 12u);
  EXPECT_EQ(added[2].shape, MapCollider::Shape::Triangles);
  EXPECT_TRUE(added[2].fence && !added[1].fence);
}

TEST(MapBaker, GivesTheSecondTeamItsOwnMarkersAndColour) {
  // Both ways send x to -x, but only the half turn also sends z to -z. The flag looks along +x, so
  // its counterpart looks along -x in either case.
  for (const auto& [how, side] : {std::pair("turned", -1.f), std::pair("mirrored", 1.f)}) {
    const Map map = BakeSmallMap(fmt::format(R"(teams {}
  marker flag_team at=-10,0,5 turn=0,90,0
  box team 2 at=-10,1,5 bevel=0
)",
                                             how));
    const MapMarker flag = map.Markers("flag_1")[0];
    EXPECT_THAT(flag.position, IsNear(Vec3(10, 0, 5 * side), 0.001f));
    EXPECT_THAT(flag.rotation * kForward, IsNear(-kRight, 0.001f));
    EXPECT_THAT(ShownAt(map, -10, 5), IsNear(Vec3(1, 0, 0), 0.1f));
    EXPECT_THAT(ShownAt(map, 10, 5 * side), IsNear(Vec3(0, 0, 1), 0.1f));
  }
}

TEST(MapBaker, KeepsOnlyTheGroundThatBotsCanReach) {
  const NavMesh mesh(BakeSmallMap("solid box white 12,8,12 at=0,4,0\nfence box white 40,9,1 at=0,4,12\n").navigation);
  EXPECT_THAT(mesh.Nearest({-12, 1, 0})->position, IsNear(Vec3(-12, 0, 0), 0.11f));
  // Inside the tower, on its roof and beyond the fence. The tower's sides are 6 from its middle
  // and the fence is 4.5 from z=17, so a reach of 4 finds no ground from there.
  for (const Vec3 cutOff : {Vec3(0, 0, 0), Vec3(0, 8, 0), Vec3(0, 0, 17)}) EXPECT_FALSE(mesh.Nearest(cutOff, 4));
}

TEST(MapBaker, NamesTheLineOfAFault) {
  for (const char* line : {"marker flag_team", "teams sideways", "solid box white 2 bevle=1", "sofa 3"}) {
    EXPECT_THAT([&] { BakeSmallMap(line); }, ThrowsMessage<bake::BakeError>(HasSubstr("small.map:5"))) << line;
  }
}

TEST(MapAsset, IsTheSameEveryTimeAndRefusesDamage) {
  const Map map = BakeSmallMap(kTower);
  const std::string bytes = map.Encode();
  // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both byte strings on a failure.
  EXPECT_TRUE(BakeSmallMap(kTower).Encode() == bytes);
  EXPECT_TRUE(Map::Decode(bytes)->Encode() == bytes);

  // The steps shrink towards the end: for 900 bytes the lengths begin 0, 101, 190, and once fewer
  // than nine bytes are missing every length is tried.
  for (size_t length = 0; length < bytes.size(); length += 1 + (bytes.size() - length) / 9) {
    EXPECT_THROW(Map::Decode(std::string_view(bytes).substr(0, length)), AssetError) << length;
  }
  Map wild = map;
  wild.chunks[0].indices[0] = 60'000;
  EXPECT_THROW(Map::Decode(wild.Encode()), AssetError);
  EXPECT_THROW(NavMesh(map.navigation.substr(0, map.navigation.size() - 4)), AssetError);
}

}  // namespace
}  // namespace windup::test
