/*
 * Tries out each .map file in the assets folder: markers, ways on foot, crowds of bots, doors,
 * outer limits and drawing cost. The list is read from the folder, so a new map is tested without
 * a change here. SetUp adds the map and steps once before a test asks for the navigation mesh.
 * Paths come from that mesh, while Runner pushes a hero-sized body through the colliders, so the
 * tests notice when the two disagree.
 */
#include <filesystem>
#include <set>

#include "content/maps/add_map.h"
#include "core/layers.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/character_mover.h"
#include "platform/render/camera.h"
#include "support/folders.h"
#include "support/shots.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

using testing::Ge;
using testing::SizeIs;

constexpr float kHeroRadius = 1;
constexpr float kHeroHeight = 3.4f;
constexpr float kRunSpeed = 14;
constexpr float kGravity = 30;
constexpr float kBeyondTheDoors = 20;  // from the spawns, in a base 20 deep

// On these maps no run or jump may end in a kill zone. On the others a fall into one is a fair
// end.
const std::set<std::string> kMapsWithoutDrop = {"block_town", "branch_line", "dollhouse", "sandcastles"};
const std::vector<std::string> kGoals = {"patrol", "flag_0", "flag_1", "hill", "bomb", "target"};

std::vector<std::string> MapNames() {
  // A set, because the folder is listed in no fixed order; sorted names keep the order of the
  // tests stable.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "assets/maps")) {
    if (entry.path().extension() == ".map") names.insert(entry.path().stem());
  }
  return {names.begin(), names.end()};
}

std::string Text(Vec3 point) { return fmt::format("{:.1f},{:.1f},{:.1f}", point.x, point.y, point.z); }

bool Holds(const MapMarker& box, Vec3 point) {
  // Turns the point into the box's own axes, so rotated boxes work too. A box 4 wide holds -2 to
  // 2, edges included.
  const Vec3 local = glm::inverse(box.rotation) * (point - box.position);
  return glm::all(glm::lessThanEqual(glm::abs(local), box.size / 2.f));
}

// A hero's body under gravity.
class Runner {
 public:
  // Starts a little above the ground, so that the body does not begin inside the floor.
  explicit Runner(Vec3 start) : body(NewObject("Runner", start + kUp * 0.3f)) {
    body.SetLayer(kHeroLayer);
    body.Add<CharacterMover>(kHeroRadius, kHeroHeight);
  }
  // Switched off at the end, so that it does not stand in the way of the next runner in the same
  // test.
  ~Runner() { body.SetActive(false); }

  Vec3 Position() const { return body.Position(); }

  void Advance(Vec3 direction, float jumpHeight = 0) {
    CharacterMover& mover = *body.Get<CharacterMover>();
    // The speed that just reaches the height: 5 needs the root of 300, about 17.3. On the ground a
    // height of 0 resets the fall speed, which would otherwise grow with each stride. With a
    // height given, the body jumps again at each landing.
    if (mover.IsGrounded()) rising = std::sqrt(2 * kGravity * jumpHeight);
    rising -= kGravity * kStride;
    mover.Move((direction * kRunSpeed + kUp * rising) * kStride);
  }

  static constexpr float kStride = 1 / 30.f;  // seconds

 private:
  Object& body;
  float rising = 0;
};

class EveryMap : public WorldTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    // Checked here and not in a constructor, since a fatal failure in SetUp keeps the test body
    // from running with a null map.
    ASSERT_TRUE(map);
    AddMap(root, map);
    Step();
  }

  const NavMesh& Ground() const { return *Current<Navigation>().Mesh(); }

  std::vector<Vec3> Places(const std::vector<std::string>& names) const {
    std::vector<Vec3> places;
    for (const std::string& name : names) {
      for (const MapMarker& marker : map->Markers(name)) places.push_back(marker.position);
    }
    return places;
  }

  // Without jumping. Returns where it got to.
  Vec3 Walk(const std::vector<Vec3>& path) {
    // The path must not be empty.
    Runner runner(path.front());
    for (const Vec3& corner : path) {
      const auto left = [&] { return Flattened(corner - runner.Position()); };
      // Each corner gets twice the time of a straight run plus a second, so 28 units get 5
      // seconds; a runner held up longer gives up where it is. Height is ignored. A stride covers
      // about 0.47, less than the 0.8 across the accepted circle, so the runner does not leap over
      // it.
      for (float time = 2 * glm::length(left()) / kRunSpeed + 1; glm::length(left()) > 0.4f; time -= Runner::kStride) {
        if (time < 0) return runner.Position();
        runner.Advance(Normalized(left()));
        Step();
      }
    }
    return runner.Position();
  }

  Shot Shoot(const std::string& view, Vec3 position, Quat rotation) {
    Object& eye = NewObject("Eye", position, rotation);
    eye.Add<Camera>();
    Step();
    const Shot shot = SaveShot(runtime, fmt::format("map_{}_{}", GetParam(), view));
    // Switched off after its shot, so that the next eye is the only one of these still active.
    eye.SetActive(false);
    return shot;
  }

  const std::shared_ptr<const Map> map = LoadMap("map_" + GetParam());
  Object& root = NewObject("Map");
};

TEST_P(EveryMap, HasItsMarkersOnWalkableGround) {
  for (const char* name : {"spawn_0", "spawn_1", "bot_spawn_0", "bot_spawn_1"}) {
    EXPECT_EQ(root.Require(name).ChildCount(), 5) << name;
  }
  for (const char* name : {"door_0", "door_1", "kill_zone", "overview"}) EXPECT_THAT(map->Markers(name), SizeIs(Ge(1)));
  EXPECT_THAT(map->Markers("patrol"), SizeIs(Ge(12)));
  EXPECT_THAT(map->Markers("camera"), SizeIs(Ge(3)));

  for (const Vec3& spawn : Places({"spawn_0", "spawn_1", "bot_spawn_0", "bot_spawn_1", "door_0", "door_1"})) {
    EXPECT_TRUE(Ground().Nearest(spawn, 0.6f)) << Text(spawn);
  }
  for (const Vec3& goal : Places(kGoals)) EXPECT_TRUE(Ground().Nearest(goal, 4)) << Text(goal);
}

TEST_P(EveryMap, LeadsFromEverySpawnToEveryGoalOnFoot) {
  for (const Vec3& goal : Places(kGoals)) {
    for (const Vec3& spawn : Places({"spawn_0", "spawn_1", "bot_spawn_0", "bot_spawn_1"})) {
      // Stops at once if there is no path, because the walk below reads the first and last
      // corners.
      ASSERT_FALSE(Ground().FindPath(spawn, goal).empty()) << Text(spawn) << " to " << Text(goal);
    }
    // The mesh is asked about each pair of spawn and goal, but a body walks only from the first
    // team's marker.
    const std::vector<Vec3> path = Ground().FindPath(Marker(root, "spawn_0").Position(), goal);
    EXPECT_THAT(Walk(path), IsNear(path.back(), 1.2f));
  }
}

TEST_P(EveryMap, NeverHoldsUpACrowdOfBots) {
  struct Errand {
    NavAgent& agent;
    float deadline = 0;
  };
  const std::vector<Vec3> goals = Places(kGoals);
  std::vector<Errand> errands;
  for (const Vec3& spawn : Places({"bot_spawn_0", "bot_spawn_1"}))
    errands.push_back({NewObject("Bot", spawn).Add<NavAgent>()});

  for (size_t next = 0; Time::Now() < 300; Step()) {
    for (auto& [agent, deadline] : errands) {
      const Vec3 here = agent.object->Position();
      // A bot counts as arrived within 1 of its destination and then gets its next errand; until
      // then it must stay within its deadline.
      if (Distance(here, agent.Destination()) > 1) {
        ASSERT_LT(Time::Now(), deadline) << "held up at " << Text(here) << " on the way to "
                                         << Text(agent.Destination());
        continue;
      }
      // One counter serves all the bots and skips through the goals, so they are sent to different
      // places. With 12 goals the order begins 0, 2, 4, 7, 9, 11, 2.
      const Vec3 goal = goals[next++ * 7 / 3 % goals.size()];
      ASSERT_TRUE(agent.SetDestination(goal));
      const std::vector<Vec3> path = Ground().FindPath(here, goal);
      // Three seconds to spare plus 1.3 times the plain travel time: a path of 100 at speed 10
      // gets 3 + 13 = 16 seconds.
      deadline = Time::Now() + 3;
      for (size_t i = 1; i < path.size(); ++i) deadline += 1.3f * Distance(path[i - 1], path[i]) / agent.speed;
    }
  }
}

TEST_P(EveryMap, KeepsHeroesInTheirBaseWhileTheDoorsAreShut) {
  for (const std::string team : {"0", "1"}) {
    for (Object* door : root.Require("door_" + team).Children()) door->Add<Collider>(BoxShape{.centre = kUp / 2.f});
    const Vec3 spawn = Marker(root, "spawn_" + team).Position();
    for (int yaw = 0; yaw < 360; yaw += 15) {
      Runner runner(spawn);
      // 120 strides are 4 seconds, enough for 56 units on open ground, twice the distance allowed
      // below. Multiples of 30 degrees are run flat, and the directions between them with jumps of
      // 16.
      for (int stride = 0; stride < 120; ++stride) runner.Advance(Euler(0, yaw, 0) * kForward, yaw % 30 ? 16 : 0);
      EXPECT_LT(Distance(runner.Position(), spawn), 28) << "got out to " << Text(runner.Position());
    }
  }
}

// Heroes come back to life at the first place; a player who only runs ahead must get out once the doors open.
TEST_P(EveryMap, LetsAHeroRunStraightOutOfItsBase) {
  for (const std::string team : {"0", "1"}) {
    const Object& spawn = Marker(root, "spawn_" + team);
    Runner runner(spawn.Position());
    for (int stride = 0; stride < 120; ++stride) {
      // Flattened, so that a tilted marker does not send the runner into the ground or the air.
      runner.Advance(Flattened(spawn.Rotation() * kForward));
      Step();
    }
    EXPECT_GT(Distance(runner.Position(), spawn.Position()), kBeyondTheDoors)
        << "stopped at " << Text(runner.Position());
  }
}

TEST_P(EveryMap, LetsNobodyOutAlive) {
  constexpr float kRocketJump = 16;
  const auto zones = map->Markers("kill_zone");
  const auto killed = [&](Vec3 point) {
    return std::ranges::any_of(zones, [&](auto& zone) { return Holds(zone, point); });
  };
  // Asks whether a kill zone lies below: the point is lowered to the zone's own height and tested
  // there. A runner that has gone past the zones' edges, or below them without being caught, has
  // escaped.
  const auto overZone = [&](Vec3 point) {
    return std::ranges::any_of(zones, [&](const MapMarker& zone) {
      return point.y > zone.position.y && Holds(zone, {point.x, zone.position.y, point.z});
    });
  };

  float yaw = 0;
  for (const Vec3& start : Places({"patrol"})) {
    for (const float jump : {0.f, 5.f, kRocketJump}) {
      Runner runner(Ground().Nearest(start)->position);
      // Kept across all starts and jump heights, so headings keep changing: 137.5, 275, then 52.5
      // after a full turn.
      yaw += 137.5f;
      for (float time = 0; time < 18 && !killed(runner.Position()); time += Runner::kStride) {
        ASSERT_TRUE(overZone(runner.Position())) << "escaped at " << Text(runner.Position());
        runner.Advance(Euler(0, yaw, 0) * kForward, jump);
      }
      EXPECT_FALSE(kMapsWithoutDrop.contains(GetParam()) && killed(runner.Position())) << Text(runner.Position());
    }
  }
}

TEST_P(EveryMap, IsDrawnWithinItsBudget) {
  EXPECT_LE(map->TriangleCount(), 28'000);
  EXPECT_LE(map->chunks.size(), 80u);

  const Object& overview = Marker(root, "overview");
  const Shot whole = Shoot("overview", overview.Position(), overview.Rotation());
  ASSERT_THAT(map->Markers("sight"), SizeIs(Ge(2)));
  for (int number = 1; const MapMarker& sight : map->Markers("sight")) {
    const Shot seen = Shoot(fmt::format("eye_{}", number++), sight.position, sight.rotation);
    // Each view at eye level must differ clearly from the overview, which a camera that failed to
    // move would not.
    EXPECT_GT(seen.DifferenceFrom(whole), 0.5f);
  }
}

// The map's name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores, so map files must be named accordingly.
INSTANTIATE_TEST_SUITE_P(Maps, EveryMap, testing::ValuesIn(MapNames()), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace windup::test
