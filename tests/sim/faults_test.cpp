#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sim/simulation.h"

// Whole matches over a bad line, in which one of three players drops out.
namespace windup::test {
namespace {

using Json = nlohmann::ordered_json;
using Kind = Mishap::Kind;

constexpr protocol::LineConditions kBadLine{.delay = 0.15, .jitter = 0.05, .loss = 0.05};
constexpr char kShortMatches[] = R"({"match_time": 60, "match_time_1": 60, "match_time_2": 60, "match_time_3": 60,
                                     "match_time_4": 60, "match_time_5": 60, "time_koth": 20})";
// Seconds after the heroes have appeared.
constexpr float kBattleStart = 25;
constexpr float kTimeOut = kBattleStart + 61;

int WinnerNamedBy(const Json& client) {
  const int team = client["team"];
  return client["result"] == "Victory" ? team : client["result"] == "Defeated" ? EnemyOf(team) : -1;
}

void ExpectTheRestAgree(const SimulationPlan& plan) {
  const Mishap& mishap = *plan.mishap;
  SCOPED_TRACE(fmt::format("scene {}, seed {}: player {}, mishap {} at {} s for {} s", plan.scene, plan.playground.seed,
                           mishap.player, static_cast<int>(mishap.kind), mishap.at, mishap.seconds));
  Json report;
  ASSERT_NO_THROW(report = Simulate(plan));
  EXPECT_EQ(report["logErrors"], 0);

  std::set<int> winners;
  for (int player = 0; player < plan.clients; ++player) {
    const Json& client = report["clients"][player];
    if (client["left"]) continue;
    EXPECT_EQ(client["payments"], 1);
    EXPECT_GE(client["coins"], 50);
    const bool wasCutOff = player == mishap.player && mishap.seconds > protocol::kLinkTimeout;
    if (!wasCutOff) winners.insert(WinnerNamedBy(client));
  }
  EXPECT_EQ(winners.size(), 1u);
}

SimulationPlan Troubled(int scene, std::uint64_t seed, Mishap mishap) {
  return {.scene = scene,
          .clients = 3,
          .playground = {.seed = seed, .titleChanges = kShortMatches},
          .line = kBadLine,
          .mishap = mishap};
}

struct TroubledMatches : testing::TestWithParam<int> {};

TEST_P(TroubledMatches, EndForTheRestWhoAgreeAndArePaidOnce) {
  const Mishap mishaps[] = {
      {Kind::Vanishes, 0, kBattleStart - 2},   {Kind::Leaves, 1, kBattleStart + 20},
      {Kind::Pauses, 0, kBattleStart + 25, 6}, {Kind::Pauses, 2, kBattleStart + 10, 30},
      {Kind::Vanishes, 0, kTimeOut - 3},
  };
  std::uint64_t seed = 0;
  for (const Mishap& mishap : mishaps) ExpectTheRestAgree(Troubled(kFirstMatchScene + GetParam(), ++seed, mishap));
}

// A map slot of each mode.
INSTANTIATE_TEST_SUITE_P(, TroubledMatches, testing::Values(0, 4, 6, kMapSlotCount));

}  // namespace
}  // namespace windup::test
