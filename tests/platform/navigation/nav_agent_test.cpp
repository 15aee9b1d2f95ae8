/*
 * Walks navigation agents over a small baked map and checks where they go, how fast and which way
 * they face. The ground object carries the surface that the agents stand on, and each test adds
 * agents, sets destinations and steps the world. Tests also interfere from outside by moving,
 * turning and disabling agents or destroying the ground.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/navigation/nav_surface.h"
#include "support/small_map.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

// A wall along x = 0 that leaves a gap at the +z end, and beyond it a ramp up to a deck 4 high.
const std::string& Course() {
  // Baked on first use and then shared by the tests. The wall spans z from -20 to 12, and the deck
  // covers x from 12 to 20 and z from -20 to -12.
  static const std::string navigation = BakeSmallMap(R"(solid box white 2,8,32 at=0,4,-4
solid box white 8,4,8 at=16,2,-16
solid extrude white 0,0 10,0 10,4 depth=8 at=16,0,-2 turn=0,90,0
)")
                                            .navigation;
  return navigation;
}

class NavAgentTest : public WorldTest {
 protected:
  NavAgentTest() { ground.Add<NavSurface>(Course()); }

  NavAgent& AddAgent(Vec3 position) {
    NavAgent& added = NewObject("Bot", position).Add<NavAgent>();
    Step();
    return added;
  }

  Object& ground = NewObject("Ground");
};

TEST_F(NavAgentTest, WalksRoundWallsAndUpRampsAtAnyFrameRate) {
  const Vec3 deck(16, 4, -16);
  for (const float frame : {1 / 120.f, 1 / 30.f, 0.1f}) {
    NavAgent& agent = AddAgent({-10, 0, -10});
    float seconds = 0;
    for (; seconds < 12 && Distance(agent.object->Position(), deck) > 0.3f; seconds += frame) {
      // Set anew each frame, so that asking again for the same place must not hold the agent up.
      agent.SetDestination(deck);
      const Vec3 before = agent.object->Position();
      Step(frame);
      const Vec3 now = agent.object->Position();
      ASSERT_LE(glm::length(Flattened(now - before)), agent.speed * frame + 0.001f);
      ASSERT_TRUE(std::abs(now.x) > 1.9f || now.z > 12.5f) << "in the wall";
    }
    EXPECT_NEAR(seconds, 6.6f, 0.9f) << frame;
    Run(1, frame);
    EXPECT_EQ(agent.Velocity(), kZero);
    EXPECT_LT(AngleBetween(agent.object->Forward(), -kForward), 30);
    // The next agent starts from the same spot and heads for the same deck, so this one is taken
    // out of its way.
    agent.SetEnabled(false);
  }
}

TEST_F(NavAgentTest, MeasuresItsStoppingDistanceAlongTheWay) {
  NavAgent& agent = AddAgent({-3, 0, -10});
  // The target is 6 away in a straight line, less than 8, but behind the wall. An agent that
  // measured straight would never set off; this one goes round and halts at about z = -2, 8 short
  // of z = -10.
  agent.stoppingDistance = 8;
  agent.SetDestination({3, 0, -10});
  Run(8);
  EXPECT_THAT(agent.object->Position(), IsNear(Vec3(2.6f, 0, -2), 0.8f));
}

TEST_F(NavAgentTest, FollowsAMovingTargetAndSettlesForTheNearestGround) {
  NavAgent& agent = AddAgent({-15, 0, -15});
  for (float z = -15; z < 15; z += 0.1f) {
    agent.SetDestination({-10, 0, z});
    Step();
  }
  EXPECT_THAT(agent.object->Position(), IsNear(Vec3(-10, 0, 15), 1.5f));

  // A point off the map and in the air is accepted, and Destination then gives the nearest ground
  // in its place.
  ASSERT_TRUE(agent.SetDestination({-90, 30, 0}));
  Run(4);
  EXPECT_THAT(agent.Destination(), IsNear(Vec3(-18.4f, 0, 0), 0.8f));
  EXPECT_THAT(agent.object->Position(), IsNear(agent.Destination(), 0.2f));
}

TEST_F(NavAgentTest, StopsResumesAndStartsAfreshWhenSwitchedOn) {
  NavAgent& agent = AddAgent({-10, 0, -15});
  agent.SetDestination({-10, 0, 15});
  Run(1);
  EXPECT_THAT(agent.Velocity(), IsNear(Vec3(0, 0, 10), 0.1f));
  agent.Stop();
  const Vec3 stoppedAt = agent.object->Position();
  Run(1);
  EXPECT_EQ(agent.object->Position(), stoppedAt);
  agent.Resume();
  Run(0.5f);
  EXPECT_GT(agent.object->Position().z, stoppedAt.z + 3);

  agent.Stop();
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.IsOnMesh());
  EXPECT_FALSE(agent.SetDestination(kZero));
  agent.object->SetPosition({10, 0, 10});
  // Switching on drops the earlier Stop and destination: the agent begins with its own position as
  // the goal and walks to the next one without a Resume.
  agent.SetEnabled(true);
  EXPECT_EQ(agent.Destination(), Vec3(10, 0, 10));
  ASSERT_TRUE(agent.SetDestination({10, 0, 5}));
  Run(2);
  EXPECT_THAT(agent.object->Position(), IsNear(Vec3(10, 0, 5), 0.2f));
}

TEST_F(NavAgentTest, GoesOnFromWhereGameCodePutsItAndYieldsToItsTurning) {
  NavAgent& agent = AddAgent({-10, 0, -15});
  agent.SetDestination({-10, 0, 15});
  Run(0.5f);
  // Put beyond the wall, it keeps its destination and finds a new way round.
  agent.object->SetPosition({6, 1, -15});
  for (int frame = 0; frame < 50; ++frame) {
    // The yaw differs slightly each frame, up to 90.49 degrees, so every frame brings a fresh turn
    // from outside that the agent must leave in place.
    agent.object->SetRotation(Euler(0, 90 + frame * 0.01f, 0));
    Step();
  }
  EXPECT_GT(agent.object->Position().x, 2);
  EXPECT_LT(AngleBetween(agent.object->Forward(), kRight), 1);
  Run(5);
  EXPECT_THAT(agent.object->Position(), IsNear(Vec3(-10, 0, 15), 0.2f));

  agent.object->SetPosition({0, 80, 0});
  Step();
  EXPECT_FALSE(agent.IsOnMesh());
  agent.object->SetPosition({-10, 0, 0});
  EXPECT_TRUE(agent.IsOnMesh());
  Destroy(ground);
  Run(0.1f);
  EXPECT_FALSE(agent.IsOnMesh());
}

TEST_F(NavAgentTest, PassesOthersAndGetsThroughACrowdedGap) {
  NavAgent &north = AddAgent({-10, 0, -12}), &south = AddAgent({-10, 0, 8});
  north.SetDestination({-10, 0, 8});
  south.SetDestination({-10, 0, -12});
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    ASSERT_GT(Distance(north.object->Position(), south.object->Position()), 1);
  }

  std::vector<NavAgent*> crowd;
  // Five agents start on each of two spots, one frame apart, and the halves swap sides, so they
  // meet in the gap.
  for (int i = 0; i < 10; ++i) crowd.push_back(&AddAgent({i % 2 ? 7 : -15, 0, 5}));
  for (int i = 0; i < 10; ++i) crowd[i]->SetDestination({i % 2 ? -15 : 7, 0, -16 + 3 * i});
  Run(9);
  for (const NavAgent* agent : crowd) EXPECT_THAT(agent->object->Position(), IsNear(agent->Destination(), 1));
}

}  // namespace
}  // namespace windup::test
