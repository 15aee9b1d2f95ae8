#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "sim/simulation.h"

namespace windup::test {
namespace {

using Json = nlohmann::ordered_json;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr std::uint64_t kSeeds = 10;
constexpr double kEarliestMeeting = 10;  // seconds after the doors open
constexpr double kLatestMeeting = 15;
constexpr double kMostEarlyDeaths = 2;  // of one team in the opening fight

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

PerTeam<int> DeathsAtTheEnd(const Json& report) {
  PerTeam<int> deaths{};
  for (const Json& character : report["clients"][0]["characters"])
    deaths.at(character["team"]) += character["deaths"].get<int>();
  return deaths;
}

struct Openings : testing::TestWithParam<int> {};

// Offline, one idle player and nine bots, over a number of seeds: the teams meet a walk after the doors open, and
// neither has lost half its heroes early on.
TEST_P(Openings, MeetAfterAWalkAndLeaveBothTeamsStanding) {
  std::vector<double> firstDamage;
  PerTeam<std::vector<double>> earlyDeaths;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const Json report = Simulate({.scene = kFirstMatchScene + GetParam(), .playground = {.seed = seed}});
    EXPECT_EQ(report["logErrors"], 0);
    ASSERT_TRUE(report["firstDamage"].is_number()) << "seed " << seed;
    EXPECT_LT(report["firstDamage"], report["battleSeconds"]);
    firstDamage.push_back(report["firstDamage"]);

    const PerTeam<int> early = report["earlyDeaths"];
    const PerTeam<int> all = DeathsAtTheEnd(report);
    for (int team = 0; team < kTeamCount; ++team) {
      EXPECT_LE(early[team], all[team]);
      earlyDeaths[team].push_back(early[team]);
    }
  }
  EXPECT_THAT(Median(firstDamage), AllOf(Ge(kEarliestMeeting), Le(kLatestMeeting)));
  for (int team = 0; team < kTeamCount; ++team) EXPECT_LE(Median(earlyDeaths[team]), kMostEarlyDeaths) << team;
}

INSTANTIATE_TEST_SUITE_P(, Openings,
                         testing::Values(0,    // Block Town
                                         1,    // Bookshelves
                                         2,    // Workbench, robots
                                         3,    // Branch Line, payload
                                         4,    // Sandcastles, flag
                                         5,    // Sandcastles, score
                                         6,    // Birthday Table, hill
                                         7,    // Dollhouse, score
                                         8));  // Dollhouse, hill

}  // namespace
}  // namespace windup::test
