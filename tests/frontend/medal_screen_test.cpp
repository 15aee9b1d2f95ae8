/*
 * Shows the medal screen directly, without a match before it, and checks the progress bar, the
 * rank-up panel and the way home. Open puts an old and a new score into GameManagerAll and loads
 * the scene, so a test can walk through many pairs of scores with one visitor.
 */
#include "core/scene_ids.h"
#include "core/state/game_manager_all.h"
#include "platform/ui/slider.h"
#include "platform/world/scenes.h"
#include "support/home_test.h"

namespace windup::test {
namespace {

class MedalScreenTest : public HomeTest {
 protected:
  MedalScreenTest() : HomeTest(R"({"moc_medals": "100-300-600-1000-2000"})") {}

  void Open(int oldScore, int score) {
    // Both scores have to be set before the scene loads, since its first texts are made from them.
    GameManagerAll::instan->oldScore = oldScore;
    GameManagerAll::instan->user.score = score;
    Current<Scenes>().Load(kMedalScene);
    game.Run(0.1f);
  }

  // Initialized after the base class, so the title data above is in place when Annie signs in.
  Visitor& ann = Arrive("Annie");
};

TEST_F(MedalScreenTest, TheBarMovesFromTheOldScoreToTheNew) {
  Open(150, 250);
  EXPECT_EQ(ann.hands.Read("Progress"), "Iron I 150 / 300 Score this match +100 Iron II");
  game.Run(1.7f);
  // After 1.8 seconds the bar still stands at the old score: 150 / 300 is 0.5.
  EXPECT_NEAR(ann.hands.Find("Bar")->Get<Slider>()->Value(), 0.5f, 0.03f);
  EXPECT_FALSE(ann.hands.Find("GoHome"));
  game.Run(1.3f);
  EXPECT_EQ(ann.hands.Read("Bar"), "250 / 300");
  SaveShots(ann, "medals");
  ann.hands.Tap("GoHome");
  ASSERT_TRUE(RunUntilHome(ann));
  // The old score has caught up, so the same gain is not shown twice.
  EXPECT_EQ(GameManagerAll::instan->oldScore, 250);
}

TEST_F(MedalScreenTest, OneRankUpIsCelebratedHoweverManyWereEarned) {
  // 1500 also passes 600 and 1000, yet the panel names Iron II, the next rank, and the bar stops
  // full at 600 / 600.
  for (const auto& [score, bar] : {std::pair(300, "300 / 600"), {400, "400 / 600"}, {1500, "600 / 600"}}) {
    Open(250, score);
    ASSERT_TRUE(game.RunUntil([&] { return ann.hands.Find("RankUp"); }, 6));
    EXPECT_EQ(ann.hands.Read("RankUp/Rank"), "Iron II");
    game.Run(1);
    if (score == 400) SaveShots(ann, "rank_up");
    ann.hands.Tap("RankUp/OK");
    EXPECT_EQ(ann.hands.Read("Bar"), bar);
    EXPECT_TRUE(ann.hands.CanPress("GoHome"));
  }
}

TEST_F(MedalScreenTest, TheTopRanksAndAnUnchangedScoreAllLeadHome) {
  for (const auto& [oldScore, score] : {std::pair(150, 150), {900, 1200}}) {
    Open(oldScore, score);
    EXPECT_TRUE(game.RunUntil([&] { return ann.hands.CanPress("GoHome"); }, 3));
  }
  // From 1000 upwards the screen leads home by itself, with no tap on GoHome.
  for (const int score : {1000, 2000, 9000}) {
    Open(score, score + 50);
    EXPECT_TRUE(RunUntilHome(ann, 0.1f));
  }

  // Thirty thresholds of 1 put a score of 90 past the end of the list, and the profile must still
  // find a rank to name.
  GameManagerAll::instan->mocScoreMedals.assign(30, 1);
  Open(40, 90);
  ASSERT_TRUE(RunUntilHome(ann, 0.1f));
  EXPECT_EQ(ann.hands.Read("Profile"), "Annie Platinum Participant");
}

}  // namespace
}  // namespace windup::test
