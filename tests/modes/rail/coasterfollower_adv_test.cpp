/*
 * Lays short straight tracks and checks how a follower carries its seat along their sample points:
 * its speed, joints, the way back to the start, the effect of height, resuming from a new place
 * and the refusal of bad tracks. Follow builds the track and runs one step with the follower at
 * rest, so that it has started before a test sets its speed. Distances are then counted in physics
 * steps.
 */
#include "modes/rail/coasterfollower_adv.h"

#include "modes/rail/bezier_fragment.h"
#include "support/world_test.h"

namespace windup::test {
namespace {

// Control points at the thirds make the curve even, so samples lie at equal distances: three over
// a length of 6 fall at 0, 3 and 6.
RailSegment Straight(Vec3 from, Vec3 to, int samples = 3) {
  return {from, {Lerp(from, to, 1 / 3.f), Lerp(from, to, 2 / 3.f)}, to, {}, samples};
}

class RailFollower : public WorldTest {
 protected:
  // It has started, and stands still.
  CoasterfollowerAdv& Follow(const std::vector<RailSegment>& segments, int startingPoint = 0) {
    auto& follower = NewObject("Follower").Add<CoasterfollowerAdv>();
    follower.seatObject = &seat;
    follower.startingPositon = startingPoint;
    // Set before the first step, which would otherwise already move the seat.
    follower.canMove = false;
    for (const RailSegment& segment : segments) {
      follower.fragments.emplace_back(NewObject("Segment").Add<BezierFragment>(segment).object);
    }
    Step();
    return follower;
  }

  void Steps(int count) { Run(count * kPhysicsStep); }

  // Starts at height 50, off every track here, so a seat still found there shows that no follower
  // has touched it.
  Object& seat = NewObject("Seat", {0, 50, 0});
  // Points 3 apart: along z, then a corner, then along x.
  const std::vector<RailSegment> corner = {Straight(kZero, {0, 0, 6}), Straight({0, 0, 6}, {6, 0, 6})};
};

TEST_F(RailFollower, RidesTheTrackOverItsJointAndRoundToTheStart) {
  CoasterfollowerAdv& follower = Follow(corner, 1);
  Steps(5);
  EXPECT_THAT(seat.Position(), IsNear(Vec3(0, 0, 3), 1e-4f));

  follower.canMove = true;
  follower.speedFactor = 0.8f;
  // Each step covers 0.8: two lead from 3 to 4.6, and two more would reach 6.2 but stop at the
  // point at 6.
  Steps(2);
  EXPECT_THAT(seat.Position(), IsNear(Vec3(0, 0, 4.6f), 1e-4f));
  Steps(2);
  EXPECT_THAT(seat.Position(), IsNear(Vec3(0, 0, 6), 1e-4f)) << "the excess is dropped";

  follower.speedFactor = 0;
  Steps(3);
  EXPECT_EQ(follower.indexCurrent, 2) << "it stands on the joint";
  EXPECT_THAT(seat.Forward(), IsNear(kForward, 1e-4f));

  follower.speedFactor = 0.8f;
  // One step passes from point 2 to its twin, point 3. Each leg of 3 then takes four steps, as 4 *
  // 0.8 = 3.2 is cut to 3.
  Steps(1 + 8);
  EXPECT_THAT(seat.Position(), IsNear(Vec3(6, 0, 6), 1e-4f));
  EXPECT_THAT(seat.Forward(), IsNear(kRight, 1e-4f));
  EXPECT_FLOAT_EQ(follower.Progress(), 1);
  Steps(5);
  // After the last point the track closes: five steps of 0.8 lead 4 units straight towards the
  // first point.
  EXPECT_THAT(seat.Position(), IsNear(Vec3(6, 0, 6) - Normalized({1, 0, 1}) * 4.f, 1e-3f));
}

TEST_F(RailFollower, RunsFasterTheLowerItIsAndStandsAboveItsGreatestHeight) {
  // The points are 30 apart, so no stop at a point disturbs the distances measured.
  CoasterfollowerAdv& follower = Follow({Straight({0, 4, 0}, {0, 4, 60})});
  follower.canMove = true;
  follower.powFactor = 0.5f;
  Steps(10);
  EXPECT_THAT(seat.Position(), IsNear(Vec3(0, 4, 4), 1e-3f));
  // The track lies at height 4, above this limit, so ten more steps must not move the seat.
  follower.maxHeight = 3;
  Steps(10);
  EXPECT_THAT(seat.Position(), IsNear(Vec3(0, 4, 4), 1e-3f));
}

TEST_F(RailFollower, GoesOnFromThePointNearestToWhereItWasPut) {
  CoasterfollowerAdv& follower = Follow(corner);
  seat.SetPosition({0.4f, 0, 6});
  // Follows from where the seat is, even before SetNew: the joint lies 6 of the track's 12 units
  // along.
  EXPECT_FLOAT_EQ(follower.Progress(), 0.5f);
  follower.SetNew();
  EXPECT_EQ(follower.indexCurrent, 2) << "the first of a joint's two points";

  seat.SetPosition({3.6f, 1, 7});
  follower.SetNew();
  // The nearest point is (3, 0, 6), and one step leads 0.1 beyond it, without the offset in height
  // and to the side. It moves although Follow cleared canMove, so SetNew sets the follower going.
  Steps(1);
  EXPECT_THAT(seat.Position(), IsNear(Vec3(3.1f, 0, 6), 1e-4f));
}

TEST_F(RailFollower, RefusesATrackThatIsNoGood) {
  // The last case asks for point 6 of a track whose six points are numbered 0 to 5.
  const struct {
    std::vector<RailSegment> segments;
    int startingPoint;
    const char* error;
  } cases[] = {
      {{}, 0, "no segment"},
      {{Straight(kZero, kOne, 1)}, 0, "fewer than two samples"},
      {{Straight(kZero, kOne, 4), Straight(kOne, kUp, 3)}, 0, "sample counts differ"},
      {corner, 6, "not on the track"},
  };
  for (const auto& [segments, startingPoint, error] : cases) {
    Follow(segments, startingPoint).SetNew();
    Steps(2);
    EXPECT_TRUE(runtime.log.Mentions(error)) << error;
    EXPECT_EQ(seat.Position(), Vec3(0, 50, 0));
    // One error for each case, though SetNew and two more steps follow the refusal.
    ++expectedErrors;
  }
}

}  // namespace
}  // namespace windup::test
