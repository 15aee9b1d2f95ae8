/*
 * Simulates whole payload and bomb matches, once with a single client and once with three whose
 * master leaves on the way, and checks the report for logged errors, progress on the objective and
 * the winner. WinnerOf boils the clients' results down to one name, so clients that disagree fail
 * the same check as a wrong winner.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/scene_ids.h"
#include "sim/simulation.h"

namespace windup::test {
namespace {

using Json = nlohmann::ordered_json;

// Of the clients that stayed; "none" unless they all name the same.
std::string WinnerOf(const Json& report) {
  std::set<std::string> named;
  for (const Json& client : report["clients"]) {
    if (client["left"]) continue;
    if (client["result"] != "Victory" && client["result"] != "Defeated") return "none";
    // A result is relative to the client's team: a red "Victory" and a blue "Defeated" both make
    // the two sides equal and name red, while a blue "Victory" compares true with false and names
    // blue.
    named.insert((client["result"] == "Victory") == (client["team"] == kRedTeam) ? "red" : "blue");
  }
  return named.size() == 1 ? *named.begin() : "none";
}

TEST(PayloadMatches, BotsPushTheCartAndRedWinsByTheClock) {
  for (SimulationPlan plan : {SimulationPlan{.clients = 1}, SimulationPlan{.clients = 3, .masterLeavesAt = 40}}) {
    plan.scene = kFirstMatchScene + 3;
    plan.playground.titleChanges = R"({"match_time_3": 45})";
    const Json report = Simulate(plan);
    EXPECT_EQ(report["logErrors"], 0);
    EXPECT_GT(report["objective"]["cartProgress"], 0.03);
    EXPECT_EQ(WinnerOf(report), "red");
  }
}

TEST(RobotsMatches, BotsFightOverTheBombAndTheMatchEndsAlikeForAll) {
  for (SimulationPlan plan : {SimulationPlan{.clients = 1}, SimulationPlan{.clients = 3, .masterLeavesAt = 60}}) {
    plan.scene = kFirstMatchScene + 2;
    plan.playground.titleChanges = R"({"match_time_2": 90})";
    const Json report = Simulate(plan);
    EXPECT_EQ(report["logErrors"], 0);
    EXPECT_GE(report["objective"]["bombPickups"], 1);
    EXPECT_EQ(WinnerOf(report), "blue");

    PerTeam<float> damage{};
    for (const Json& each : report["clients"].back()["characters"])
      damage.at(each["team"]) += each["damage"].get<float>();
    EXPECT_GT(damage[kRedTeam], 0);
    EXPECT_GT(damage[kBlueTeam], 0);
  }
}

}  // namespace
}  // namespace windup::test
