#include "bots/ai_controller_base.h"
#include "bots/field_of_view.h"
#include "core/layers.h"
#include "platform/physics/collider.h"
#include "support/match_test.h"

namespace windup::test {
namespace {

struct ScoreBots : MatchTest {
  static std::vector<Character*> Bots() {
    std::vector<Character*> bots;
    for (const Ref<Character>& character : MatchProperties::instance->characters) {
      if (character->IsBot()) bots.push_back(character.Get());
    }
    return bots;
  }

  // The longest that any bot stays in one spot while it lives and has nobody to shoot at.
  float LongestStandstill(float seconds) {
    constexpr float kInterval = 0.5f;
    std::map<int, std::pair<Vec3, float>> spots;
    float longest = 0;
    for (float time = 0; time < seconds; time += kInterval) {
      game.Run(kInterval);
      for (const Character* bot : Bots()) {
        auto& [spot, since] = spots[bot->playerID];
        const bool isBusy = bot->death || bot->object->GetInParents<FieldOfView>()->LivingEnemy();
        if (isBusy || Distance(spot, bot->object->Position()) > 3)
          spots[bot->playerID] = {bot->object->Position(), time};
        longest = std::max(longest, time - since);
      }
    }
    return longest;
  }
};

TEST_F(ScoreBots, WaitInTheirBasesThenNeverStayStuck) {
  Gather({kScout}, kFirstMatchScene, true);
  game.Run(13);
  for (const Character* bot : Bots()) {
    EXPECT_LT(Distance(bot->object->Position(), Arena().tranformTeams[bot->team]->Child(2).Position()), 20);
  }
  game.RunUntilBattle();
  EXPECT_LT(LongestStandstill(200), 15);
}

TEST_F(ScoreBots, SeeOnlyLivingUncloakedEnemiesInPlainSight) {
  Gather({{kScout, kRedTeam}}, kFirstMatchScene, true);
  const Lane lane = FindOpenLane(20);
  AIControllerBase& brain = *Arena().aIInteams[kBlueTeam].aIControllerBases[0];
  HealthController& player = *Hero(0).healthController;
  Place(0, lane.start + lane.direction * 20.f);
  const auto sees = [&](Vec3 facing) {
    brain.object->SetPose(lane.start, LookRotation(facing));
    brain.fieldOfView->FindVisibleTargets();
    return brain.fieldOfView->enemy == &player;
  };

  EXPECT_TRUE(sees(lane.direction));
  EXPECT_FALSE(sees(-lane.direction));
  for (bool* reason : {&player.hided, &player.death}) {
    *reason = true;
    EXPECT_FALSE(sees(lane.direction));
    *reason = false;
  }
  Object& wall = NewObject("Wall", lane.start + lane.direction * 10.f);
  wall.SetLayer(kWallLayer);
  wall.Add<Collider>(BoxShape{{3, 6, 3}});
  EXPECT_FALSE(sees(lane.direction));
}

TEST_F(ScoreBots, OfALeaverPassToTheMasterAndFightAgainAfterTheirNextRespawn) {
  Fight({kScout, kScout}, kFirstMatchScene, true);
  game.Run(3);
  const int orphanID = Arena().aiMineSpawns[0]->character->playerID;
  Arena().LeaveRoom();
  game.Step();
  game[0].running = false;
  game.Run(1);

  As(1);
  Character& orphan = Hero(orphanID);
  ASSERT_TRUE(orphan.IsMine());
  orphan.healthController->Death(orphanID);
  EXPECT_TRUE(game.RunUntil([&] { return !orphan.death; }, 15));
  EXPECT_TRUE(game.RunUntil([&] { return orphan.characterMovement->aim; }, 120));
}

}  // namespace
}  // namespace windup::test
