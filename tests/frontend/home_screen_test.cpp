#include "support/home_test.h"

namespace windup::test {
namespace {

TEST_F(HomeTest, ShowsThePlayer) {
  Visitor& ann = Arrive("Annie");
  game.Run(2);
  EXPECT_EQ(ann.hands.Read("Profile"), "Annie Newbie");
  SaveShots(ann, "home");
  ann.hands.Tap("Heroes");
  ann.hands.Tap("Classes/Pyro");
  game.Run(1.2f);
  EXPECT_EQ(ann.hands.Read("ClassName"), "PYRO");
  SaveShots(ann, "class_chooser");
}

}  // namespace
}  // namespace windup::test
