/*
 * Simulates flag and hill matches of three clients whose master leaves in mid-battle, and checks
 * that the result each remaining client shows follows from the objective's own tally. Play runs
 * the match, the test picks the winner from the report, and ExpectWinner compares it with the
 * clients.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sim/simulation.h"

namespace windup::test {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kMidBattle = 45;  // seconds after the heroes have appeared

// Whole matches of bots, in which the master client leaves.
Json Play(int slot) {
  const Json report = Simulate({.scene = kFirstMatchScene + slot,
                                .clients = 3,
                                .masterLeavesAt = kMidBattle,
                                .playground = {.titleChanges = R"({"time_koth": 25})"}});
  EXPECT_EQ(report["logErrors"], 0);
  return report;
}

void ExpectWinner(const Json& report, int team) {
  for (const Json& client : report["clients"]) {
    if (!client["left"]) EXPECT_EQ(client["result"], client["team"] == team ? "Victory" : "Defeated");
  }
}

struct FlagMatches : testing::TestWithParam<int> {};
struct HillMatches : testing::TestWithParam<int> {};

TEST_P(FlagMatches, AreWonByTheBotsCaptures) {
  const Json report = Play(GetParam());
  const PerTeam<int> captures = report["objective"]["captures"];
  // Equal captures would leave no winner to expect, so the test stops here.
  ASSERT_NE(captures[kRedTeam], captures[kBlueTeam]);
  ExpectWinner(report, captures[kRedTeam] > captures[kBlueTeam] ? kRedTeam : kBlueTeam);
}

TEST_P(HillMatches, AreWonByTheBotsHoldingThePoint) {
  const Json report = Play(GetParam());
  const PerTeam<int> secondsLeft = report["objective"]["pointSeconds"];
  // The seconds run down, and the team that reaches 0 has won. Were neither at 0, the choice below
  // would name blue without grounds.
  ASSERT_THAT(secondsLeft, testing::Contains(0));
  ExpectWinner(report, secondsLeft[kRedTeam] == 0 ? kRedTeam : kBlueTeam);
}

INSTANTIATE_TEST_SUITE_P(, FlagMatches, testing::Values(1, 4));
INSTANTIATE_TEST_SUITE_P(, HillMatches, testing::Values(6, 8));

}  // namespace
}  // namespace windup::test
