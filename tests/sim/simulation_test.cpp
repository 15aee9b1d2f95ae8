#include "sim/simulation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace windup::test {
namespace {

using Json = nlohmann::ordered_json;

SimulationPlan ShortScoreMatch(int clients, std::optional<float> masterLeavesAt = {}) {
  return {
      .clients = clients, .masterLeavesAt = masterLeavesAt, .playground = {.titleChanges = R"({"match_time": 90})"}};
}

Json KillsAndDeaths(const Json& client) {
  Json tallies;
  for (const Json& character : client["characters"]) tallies.push_back({character["kills"], character["deaths"]});
  return tallies;
}

struct ScoreMatches : testing::TestWithParam<SimulationPlan> {};

// Longer, and a bot is stuck.
constexpr double kLongestStandstill = 15;  // seconds

// A bot taken over in the battle stands at its patrol point until its next death.
bool TakesOverInBattle(const SimulationPlan& plan) {
  const float countdown = 5.f * plan.clients + 10;
  return plan.masterLeavesAt && *plan.masterLeavesAt > countdown;
}

TEST_P(ScoreMatches, EndWithBothSidesFightingAndKillsOnWhichAllAgree) {
  const Json report = Simulate(GetParam());
  EXPECT_EQ(report["logErrors"], 0);
  EXPECT_NEAR(report["battleSeconds"].get<double>(), 91, 1.5);
  if (!TakesOverInBattle(GetParam())) EXPECT_LT(report["longestStandstill"], kLongestStandstill);

  // Both sides fight, and there are kills to agree on. Which side kills is left to chance: with four of five
  // players idle, a team's one bot may fall to the other five all match long.
  const Json& witness = report["clients"].back();
  ASSERT_EQ(witness["characters"].size(), 10u);
  PerTeam<double> damage{};
  int kills = 0;
  for (const Json& character : witness["characters"]) {
    damage.at(character["team"]) += character["damage"].get<double>();
    kills += character["kills"].get<int>();
  }
  EXPECT_THAT(damage, testing::Each(testing::Gt(0)));
  EXPECT_GT(kills, 0);

  for (const Json& client : report["clients"]) {
    if (client["left"]) continue;
    EXPECT_EQ(KillsAndDeaths(client), KillsAndDeaths(witness));
    EXPECT_EQ(client["result"] == witness["result"],
              client["team"] == witness["team"] || witness["result"] == "Match Draw");
    EXPECT_GE(client["keysEarned"], 50);
    EXPECT_EQ(client["keysEarned"], client["keysShown"]);
  }
}

INSTANTIATE_TEST_SUITE_P(, ScoreMatches,
                         testing::Values(ShortScoreMatch(1), ShortScoreMatch(2), ShortScoreMatch(5),
                                         ShortScoreMatch(3, 5), ShortScoreMatch(3, 55)));

TEST(Simulations, RepeatFromTheirSeed) {
  const auto play = [](std::uint64_t seed) {
    SimulationPlan plan = ShortScoreMatch(2);
    plan.playground.seed = seed;
    Json report = Simulate(plan);
    report.erase("cpuSeconds");
    return report;
  };
  const Json first = play(7);
  EXPECT_EQ(play(7), first);
  EXPECT_NE(play(8), first);
}

}  // namespace
}  // namespace windup::test
