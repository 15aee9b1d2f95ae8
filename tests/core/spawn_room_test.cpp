#include "support/match_test.h"

#include "bots/ai_controller_base.h"

namespace windup::test {
namespace {

constexpr float kBodyWidth = 1.8f;  // two heroes nearer than this stand inside each other
constexpr float kBodyHeight = 3.4f;

bool Overlap(const Character& one, const Character& other) {
  const Vec3 offset = one.object->Position() - other.object->Position();
  return std::abs(offset.y) < kBodyHeight && glm::length(Flattened(offset)) < kBodyWidth;
}

// On the current client, the first living hero that stands inside another, as "Name in Name".
std::string Crowded(const Character* only = nullptr) {
  const auto& all = MatchProperties::instance->characters;
  for (const Ref<Character>& one : all) {
    if (!one || one->death || (only && one.Get() != only)) continue;
    for (const Ref<Character>& other : all) {
      if (other && other != one && !other->death && Overlap(*one, *other))
        return fmt::format("{} in {}", one->characterName, other->characterName);
    }
  }
  return "";
}

struct FullMatches : MatchTest, testing::WithParamInterface<int> {};

TEST_P(FullMatches, GiveEveryHeroRoomOfItsOwnInTheBase) {
  Gather({kScout}, kFirstMatchScene + GetParam(), true);
  ASSERT_EQ(MatchProperties::instance->characters.size(), 10u);
  EXPECT_EQ(Crowded(), "");
  ASSERT_TRUE(game.RunUntilBattle());
  EXPECT_EQ(Crowded(), "") << "as the doors open";
}

INSTANTIATE_TEST_SUITE_P(, FullMatches, testing::Values(0, 1, 2, 3, 4, 6, 7));

// Each hero that comes back to life, on the client that owns it.
void ExpectRespawnsClearOfEveryone(Playground& game, float seconds) {
  std::map<int, bool> dead;
  for (float left = seconds; left > 0; left -= game.settings.frame) {
    game.Step();
    for (const Ref<Character>& hero : MatchProperties::instance->characters) {
      if (!hero) continue;
      if (std::exchange(dead[hero->playerID], hero->death) && !hero->death)
        EXPECT_EQ(Crowded(hero.Get()), "") << "as " << hero->characterName << " came back";
    }
  }
}

TEST_F(FullMatches, BringBotsBackBesideAPlayerWhoStandsOnTheirPlaces) {
  Fight({kScout}, kFirstMatchScene, true);
  Place(0, Arena().trasformAITeams[kRedTeam]->Child(1).Position());
  for (const Ref<AIControllerBase>& bot : Arena().aiMineSpawns) {
    if (bot->character->team == kRedTeam) bot->character->healthController->Death(0);
  }
  ExpectRespawnsClearOfEveryone(game, Arena().maxTimeRespawn + 1.f);
}

TEST_F(FullMatches, PutAPlayerWhoComesLateBesideTheOneOnTheFirstSpawnPoint) {
  Fight({{kScout, kRedTeam}, {kScout, kBlueTeam}});
  game.JoinLate(kFirstMatchScene, {kHeavy, kRedTeam});
  As(2);
  EXPECT_EQ(Crowded(), "");

  // Both come back where they first stood, a second apart.
  As(0).healthController->Death(1);
  game.Run(1);
  As(2).healthController->Death(1);
  ExpectRespawnsClearOfEveryone(game, Arena().maxTimeRespawn + 1.f);
}

}  // namespace
}  // namespace windup::test
