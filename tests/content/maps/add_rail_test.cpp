/*
 * Sends a vehicle along the rail of each listed map and checks that its way is walkable, clear of
 * scenery and neither too fast nor too slow. AddRail lays the track and returns the fragments that
 * the follower needs. The follower then moves the seat as time runs, and the loop looks at its
 * place every half second until it is near the target marker.
 */
#include "content/maps/add_rail.h"

#include "content/maps/add_map.h"
#include "core/layers.h"
#include "modes/rail/coasterfollower_adv.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

struct Journey {
  std::string map;
  float halfWidth;  // of the vehicle
  float speedFactor;
  float arrival;      // units from the target at which it deploys
  float least, most;  // seconds
};

class EveryTrack : public WorldTest, public testing::WithParamInterface<Journey> {};

TEST_P(EveryTrack, CarriesItsVehicleOverClearWalkableGroundToTheTarget) {
  const Journey& journey = GetParam();
  Object& root = NewObject("Map");
  AddMap(root, LoadMap("map_" + journey.map));
  Object& seat = NewObject("Vehicle");
  auto& follower = seat.Add<CoasterfollowerAdv>();
  follower.seatObject = &seat;
  follower.speedFactor = journey.speedFactor;
  follower.fragments = AddRail(root, "map_" + journey.map);
  // Each fragment must have exactly one renderer under the rail.
  EXPECT_EQ(root.Require("Rail").GetAllInChildren<MeshRenderer>().size(), follower.fragments.size());

  const Vec3 target = Marker(root, "target").Position();
  for (Step(); Distance(seat.Position(), target) >= journey.arrival; Run(0.5f)) {
    const Vec3 place = seat.Position();
    SCOPED_TRACE(fmt::format("at {:.1f},{:.1f},{:.1f}", place.x, place.y, place.z));
    // Also what ends the loop if the vehicle never arrives, so it has to be an assertion that
    // leaves the test.
    ASSERT_LT(Time::Now(), journey.most);
    ASSERT_TRUE(Current<Navigation>().Mesh()->Nearest(place, 0.7f));
    for (const float along : {-0.7f, 0.f, 0.7f}) {
      // Three spheres along the vehicle, raised so that they clear the seat's origin by 0.6. With
      // a half width of 2.4 the centres are 3 up and at -1.68, 0 and 1.68 along it.
      const Vec3 body = seat.ToWorld(Vec3(0, journey.halfWidth + 0.6f, along * journey.halfWidth));
      ASSERT_FALSE(Physics::AnyInSphere(body, journey.halfWidth, kSceneryMask));
    }
  }
  EXPECT_GT(Time::Now(), journey.least);
}

// The cart with one and two pushers by turns; the tank, which has the last 172 seconds of its match.
INSTANTIATE_TEST_SUITE_P(Maps, EveryTrack,
                         testing::Values(Journey{"branch_line", 2.4f, 0.03f, 10, 165, 200},
                                         Journey{"workbench", 3.7f, 0.035f, 4, 110, 140}),
                         [](const auto& info) { return info.param.map; });

}  // namespace
}  // namespace windup::test
