/*
 * Checks two rail extras against positions worked out by hand: a coaster that moves seats round a
 * ring of points, and a mouse look that eases towards its target. The coaster tests count physics
 * steps, because its seats move a fixed distance in each one.
 */
#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "rails/extras/coasterfollower.h"
#include "rails/extras/new_mouse_look.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

using RailExtras = WorldTest;

TEST_F(RailExtras, ACoasterDrawsItsRingAndCarriesItsSeatsRound) {
  auto& coaster = NewObject("Coaster").Add<rails::RollerCoasterPlanes>();
  for (const Vec3 place : {Vec3(0, 1.5f, 0), Vec3(4.9f, 1.5f, 0), Vec3(4.9f, 1.5f, 10)})
    coaster.object->AddChild("Point", place);
  coaster.pathcontainer = NewObject("Path");
  coaster.seatObject = NewObject("Seat", {0, 2, 0});
  auto& follower = NewObject("Follower").Add<rails::Coasterfollower>();
  follower.coaster = coaster;
  follower.seatObject = NewObject("Second seat", {0, 2, 0});

  Run(4 * kPhysicsStep);
  // Each step covers 0.1 * 5 = 0.5 units, so four steps bring the seat to x = 2. The follower's
  // seat has not set off yet.
  EXPECT_THAT(coaster.seatObject->Position(), IsNear(Vec3(2, 2, 0), 1e-3f)) << "0.1 * sqrt(27 - 2) a step";
  EXPECT_EQ(follower.seatObject->Position().x, 0);
  // Three points give three pieces, as the path closes into a ring.
  ASSERT_EQ(coaster.pathcontainer->ChildCount(), 3);
  EXPECT_EQ(coaster.pathcontainer->Child(2).Get<MeshRenderer>()->mesh->boundsMax, Vec3(4.9f, 1.5f, 11));

  Run(6 * kPhysicsStep);
  EXPECT_TRUE(runtime.log.Mentions("setting new point"));
  // Ten steps take the seat round the corner at x = 4.9 and on along z. It keeps its own height of
  // 2 although the points lie at 1.5.
  EXPECT_THAT(coaster.seatObject->Position(), IsNear(Vec3(4.9f, 2, 0.388f), 1e-2f));
  const Vec3 second = follower.seatObject->Position();
  EXPECT_GT(second.x, 1);
  // The follower obeys the coaster's switch, so its seat stops too.
  coaster.canMove = false;
  Run(1);
  EXPECT_EQ(follower.seatObject->Position(), second);
}

TEST_F(RailExtras, MouseLookEasesToItsClampedAngles) {
  Object& eye = NewObject("Eye", kZero, Euler(0, 10, 0));
  eye.Add<rails::NewMouseLook>();
  Run(1);
  Current<Input>().Push(MouseMoveEvent{{38, 100}});
  Step();
  // Moving 38 across asks for a turn of 57 degrees, 1.5 per unit. The first frame covers a
  // nineteenth of it, 3 degrees, which gives 13.
  EXPECT_NEAR(EulerAngles(eye.Rotation()).y, 10 + 57 / 19.f, 0.01f);
  Run(1);
  // The yaw arrives at 10 + 57 = 67, while the pitch is held at its limit of -60.
  EXPECT_THAT(EulerAngles(eye.Rotation()), IsNear(Vec3(-60, 67, 0), 0.01f));
}

}  // namespace
}  // namespace windup::test
