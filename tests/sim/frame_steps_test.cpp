#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/navigation/navigation.h"
#include "support/match_test.h"
#include "support/shots.h"

namespace windup::test {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr std::uint64_t kSeeds = 3;
constexpr float kBattle = 25;           // seconds of the battle watched
constexpr double kEarliestMeeting = 9;  // seconds after the doors open, as at sixty frames a second
constexpr double kLatestMeeting = 16;
constexpr float kMostJostle = 1;  // units that the bots may move a player waiting at the spawn
constexpr float kMeshReach = 3;   // units above the navigation mesh within which a hero on the ground stands

struct Opening {
  double countdownWall = 0;  // seconds
  double countdownGame = 0;
  double firstDamage = kBattle;  // seconds of wall clock into the battle; the whole watch if none came
  float jostled = 0;             // units the idle player was moved in the countdown
  std::vector<std::string> strays;
};

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

bool AnyoneHurt() {
  return std::ranges::any_of(MatchProperties::instance->AllProperties,
                             [](const auto& entry) { return entry.second.damage > 0; });
}

// Every living hero that is neither in the air nor riding a bot's jump has the navigation mesh beneath it.
void FindStrays(std::vector<std::string>& strays) {
  const NavMesh& mesh = *Current<Navigation>().Mesh();
  for (const Ref<Character>& hero : MatchProperties::instance->characters) {
    if (!hero || hero->death) continue;
    const Vec3 feet = hero->IsBot() ? hero->object->Parent()->Position() : hero->object->Position();
    if (!mesh.Nearest(feet, kMeshReach))
      strays.push_back(fmt::format("{} at {:.1f} {:.1f} {:.1f}", hero->characterName, feet.x, feet.y, feet.z));
  }
}

// Offline, an idle Heavy in Block Town with nine bots, from the countdown into the battle, at one frame step.
Opening PlayOpening(float frame, std::uint64_t seed) {
  Playground game({.seed = seed, .frame = frame});
  game.StartMatch(kFirstMatchScene, {kHeavy});
  const Runtime::Scope scope(game[0].runtime);
  const ArenaManager& arena = *ArenaManager::instan;
  const Vec3 waiting = arena.playerCharacter->object->Position();
  Opening opening;
  const double gameStart = Time::Now();
  while (!arena.startedGame) {
    game.Step();
    opening.countdownWall += frame;
    opening.jostled = std::max(opening.jostled, Distance(waiting, arena.playerCharacter->object->Position()));
  }
  opening.countdownGame = Time::Now() - gameStart;
  // What the player sees as the doors open.
  if (seed == 1) SaveShot(game[0].runtime, fmt::format("frame_steps_{:.0f}ms", frame * 1000));
  for (double battle = 0; battle < kBattle; battle += frame) {
    game.Step();
    if (opening.firstDamage == kBattle && AnyoneHurt()) opening.firstDamage = battle;
    FindStrays(opening.strays);
  }
  EXPECT_EQ(game.LoggedErrors(), 0);
  return opening;
}

struct FrameSteps : testing::TestWithParam<float> {};

// A phone's browser may draw as few as four frames a second: its match must keep pace with the wall clock, open as
// at sixty, and keep everyone on the map.
TEST_P(FrameSteps, PlayTheOpeningAsAtSixtyFramesASecond) {
  std::vector<double> firstDamage;
  std::vector<double> jostled;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const Opening opening = PlayOpening(GetParam(), seed);
    EXPECT_NEAR(opening.countdownWall, opening.countdownGame, GetParam()) << "seed " << seed;
    EXPECT_THAT(opening.strays, testing::IsEmpty()) << "seed " << seed;
    firstDamage.push_back(opening.firstDamage);
    jostled.push_back(opening.jostled);
  }
  EXPECT_THAT(Median(firstDamage), AllOf(Ge(kEarliestMeeting), Le(kLatestMeeting)));
  EXPECT_LE(Median(jostled), kMostJostle);
}

INSTANTIATE_TEST_SUITE_P(, FrameSteps, testing::Values(0.016f, 0.02f, 0.1f, 0.2f, 0.25f));

}  // namespace
}  // namespace windup::test
