#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "content/match/match_slots.h"
#include "sim/simulation.h"

// Whole matches of three players over a bad line, in which one player, or the relay, fails at some point.
namespace windup::test {
namespace {

using Json = nlohmann::ordered_json;
using Kind = Mishap::Kind;
using enum MatchPhase;

constexpr protocol::LineConditions kBadLine{.delay = 0.15, .jitter = 0.05, .loss = 0.05};
constexpr char kShortMatches[] = R"({"match_time": 60, "match_time_1": 60, "match_time_2": 60, "match_time_3": 60,
                                     "match_time_4": 60, "match_time_5": 60, "time_koth": 20})";
constexpr int kClients = 3;
constexpr int kMaster = 0;
constexpr float kShortPause = 6;  // seconds: the others wait for it
constexpr float kLongPause = 30;  // seconds: the relay gives it up
constexpr std::array kPhases = {Countdown, Battle, EndSequence, CoinCredit};
// How far into each phase a mishap strikes.
constexpr std::array kSecondsIn = {5.f, 10.f, 1.f, 0.f};

struct Trouble {
  Kind kind;
  float seconds = 0;
};

constexpr std::array kTroubles = {Trouble{Kind::Leaves}, Trouble{Kind::Vanishes}, Trouble{Kind::Pauses, kShortPause},
                                  Trouble{Kind::Pauses, kLongPause}};

int WinnerNamedBy(const Json& client) {
  const int team = client["team"];
  return client["result"] == "Victory" ? team : client["result"] == "Defeated" ? EnemyOf(team) : -1;
}

bool IsCutOff(const Mishap& mishap, int player) {
  return mishap.kind == Kind::RelayDies || (player == mishap.player && mishap.seconds > protocol::kLinkTimeout);
}

Json Play(int slot, std::uint64_t seed, const Mishap& mishap) {
  const SimulationPlan plan{.scene = kFirstMatchScene + slot,
                            .clients = kClients,
                            .playground = {.seed = seed, .titleChanges = kShortMatches},
                            .line = kBadLine,
                            .mishap = mishap};
  Json report;
  EXPECT_NO_THROW(report = Simulate(plan));
  return report;
}

std::string Describe(const Mishap& mishap) {
  constexpr std::array kKinds = {"leaves", "vanishes", "pauses", "sees the relay die"};
  constexpr std::array kPhaseNames = {"countdown", "battle", "end sequence", "coin credit"};
  const std::string lasting = mishap.kind == Kind::Pauses ? fmt::format(" for {} s", mishap.seconds) : "";
  return fmt::format("player {} {}{}, {} s into the {}", mishap.player, kKinds.at(static_cast<int>(mishap.kind)),
                     lasting, mishap.at, kPhaseNames.at(static_cast<int>(mishap.phase)));
}

// Each that stayed sees the match end, is paid once, by the backend's own books and on its screen, and all that stayed
// on the line name the same winner. Only those cut off lose their connection.
void ExpectTheRestAgree(const Json& report, const Mishap& mishap) {
  ASSERT_TRUE(report.contains("clients"));
  EXPECT_TRUE(report["mishapStruck"].is_number()) << "its phase never came";
  EXPECT_EQ(report["logErrors"], 0);
  std::set<int> winners;
  for (int player = 0; player < kClients; ++player) {
    const Json& client = report["clients"][player];
    EXPECT_LE(client["payments"], 1) << "player " << player;
    if (client["left"]) continue;
    EXPECT_EQ(client["payments"], 1) << "player " << player;
    EXPECT_GE(client["keysEarned"], 50) << "player " << player;
    EXPECT_EQ(client["keysEarned"], client["keysShown"]) << "player " << player;
    if (IsCutOff(mishap, player)) continue;
    EXPECT_FALSE(client["lostConnection"] || client["offline"]) << "player " << player;
    winners.insert(WinnerNamedBy(client));
  }
  if (mishap.kind != Kind::RelayDies) EXPECT_EQ(winners.size(), 1u);
}

struct TroubledMatches : testing::TestWithParam<int> {
  int Slot() const { return GetParam(); }
  // Shifts the troubles from one mode to the next, so that over all the modes each phase sees each trouble of the
  // master client and of another.
  int ModeIndex() const { return Slot() % static_cast<int>(kTroubles.size()); }
};

TEST_P(TroubledMatches, EndForTheRestWhoAgreeAndArePaidOnce) {
  std::uint64_t seed = 0;
  for (std::size_t phase = 0; phase < kPhases.size(); ++phase) {
    for (const int player : {kMaster, 1 + static_cast<int>(phase % 2)}) {
      const Trouble trouble = kTroubles.at((ModeIndex() + phase + (player == kMaster ? 0 : 2)) % kTroubles.size());
      const Mishap mishap{trouble.kind, player, kPhases[phase], kSecondsIn[phase], trouble.seconds};
      SCOPED_TRACE(fmt::format("slot {}, seed {}: {}", Slot(), seed + 1, Describe(mishap)));
      ExpectTheRestAgree(Play(Slot(), ++seed, mishap), mishap);
    }
  }
}

// Each client shows that it has lost the relay, and on "Retry" plays its match to the end offline.
TEST_P(TroubledMatches, GoOnOfflineWhenTheRelayDies) {
  std::uint64_t seed = 100;
  for (const MatchPhase phase : {Countdown, Battle}) {
    const Mishap mishap{.kind = Kind::RelayDies, .player = kMaster, .phase = phase, .at = 5};
    SCOPED_TRACE(fmt::format("slot {}, seed {}: {}", Slot(), seed + 1, Describe(mishap)));
    const Json report = Play(Slot(), ++seed, mishap);
    ExpectTheRestAgree(report, mishap);
    for (const Json& client : report["clients"]) EXPECT_TRUE(client["lostConnection"] && client["offline"]);
  }
}

// A map slot of each mode.
INSTANTIATE_TEST_SUITE_P(, TroubledMatches, testing::Values(0, 1, 2, 3, 6, kMapSlotCount),
                         [](const auto& slot) { return std::string(kMatchSlots.at(slot.param).map); });

}  // namespace
}  // namespace windup::test
