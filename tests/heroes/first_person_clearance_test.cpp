/*
 * Moves a teammate into and away from the first-person camera and checks the list of objects that
 * the lens leaves out, then the picture itself.
 */
#include "platform/render/camera.h"
#include "support/match_test.h"
#include "support/shots.h"

namespace windup::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

struct FirstPerson : MatchTest {};

TEST_F(FirstPerson, LeavesOutATeammateWhileTheLensIsInsideIt) {
  Fight({{kScout, kRedTeam}, {kHeavy, kRedTeam}, {kSoldier, kBlueTeam}});
  const Camera& lens = *Arena().camFPS->Get<Camera>();
  const Vec3 here = As(0).object->Position();

  // One offset is sideways and one along the other axis, both close enough for the body to
  // surround the lens.
  for (const Vec3 offset : {Vec3{0.5f, 0, 0}, Vec3{0, 0, 1.2f}}) {
    Place(1, here + offset);
    game.Run(0.5f);
    EXPECT_THAT(lens.unseen, Contains(Hero(1).object)) << "at " << offset.x << "," << offset.z;
  }
  Place(1, here + Vec3{0, 0, 4});
  game.Run(0.5f);
  EXPECT_THAT(lens.unseen, IsEmpty()) << "a step away it is seen again";

  // The teammate goes 30 units off for the reference picture. With him inside the lens, the
  // picture must then stay nearly the same.
  Place(1, here - Vec3{0, 0, 30});
  game.Run(0.5f);
  const Shot alone = TakeShot(game[0].runtime);
  Place(1, here + Vec3{0.4f, 0, 0.4f});
  game.Run(0.5f);
  EXPECT_LT(SaveShot(game[0].runtime, "first_person_teammate_inside").DifferenceFrom(alone), 0.05f);
}

}  // namespace
}  // namespace windup::test
