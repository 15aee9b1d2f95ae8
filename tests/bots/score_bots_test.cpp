/*
 * Plays matches with bots and checks that they wait in base, keep moving in battle, see the right
 * enemies and change owner when a player leaves. Each test sets up a match on the first scene,
 * lets game time run, then reads the characters or AI controllers of the current player's arena.
 * The two leaver tests note a bot's ID while the first player is still in the room, make that
 * player leave, stop that player's game, and then find the same bot in the second player's game.
 */
#include "bots/ai_controller_base.h"
#include "bots/field_of_view.h"
#include "core/layers.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "sim/standstill_watch.h"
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
};

TEST_F(ScoreBots, WaitInTheirBasesThenNeverStayStuck) {
  Gather({kScout}, kFirstMatchScene, true);
  game.Run(13);
  for (const Character* bot : Bots()) {
    EXPECT_LT(Distance(bot->object->Position(), Arena().tranformTeams[bot->team]->Child(2).Position()), 20);
  }
  game.RunUntilBattle();
  // Added only once battle has begun, so the wait in the bases does not count as standing still.
  const StandstillWatch& watch = NewObject("StandstillWatch").Add<StandstillWatch>();
  game.Run(200);
  EXPECT_LT(watch.Longest(), 15);
}

TEST_F(ScoreBots, SeeOnlyLivingUncloakedEnemiesInPlainSight) {
  Gather({{kScout, kRedTeam}}, kFirstMatchScene, true);
  const Lane lane = FindOpenLane(20);
  AIControllerBase& brain = *Arena().aIInteams[kBlueTeam].aIControllerBases[0];
  HealthController& player = *Hero(0).healthController;
  Place(0, lane.start + lane.direction * 20.f);
  // Turns the bot on the spot and scans at once, so each check reads a fresh result. The found
  // enemy must be this very player, not just any target.
  const auto sees = [&](Vec3 facing) {
    brain.object->SetPose(lane.start, LookRotation(facing));
    brain.fieldOfView->FindVisibleTargets();
    return brain.fieldOfView->enemy == &player;
  };

  EXPECT_TRUE(sees(lane.direction));
  EXPECT_FALSE(sees(-lane.direction));
  // Each flag is set alone and put back, so neither hides the effect of the other and the player
  // is visible again for the wall check.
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
  // Kept as a number, since the character is looked up anew in the other player's game.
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

TEST_F(ScoreBots, OfALeaverInTheCountdownFightFromTheStartOfBattle) {
  Gather({{kScout, kRedTeam}, {kScout, kBlueTeam}}, kFirstMatchScene, true);
  const int orphanID = Arena().aIInteams[kRedTeam].aIControllerBases[0]->character->playerID;
  Arena().LeaveRoom();
  game.Step();
  game[0].running = false;
  As(1);
  game.RunUntilBattle();

  const Lane lane = FindOpenLane(20);
  Character& orphan = Hero(orphanID);
  Place(1, lane.start + lane.direction * 15.f);
  // The nav agent sits on the character's parent, so that is the object to place and send off. The
  // enemy stands at 15 and the destination at 20, so the bot heads towards it.
  Object& brain = *orphan.object->Parent();
  brain.SetPose(lane.start, LookRotation(lane.direction));
  // On its way down the lane, so that the enemy is before its eyes.
  brain.Get<NavAgent>()->SetDestination(lane.start + lane.direction * 20.f);
  EXPECT_TRUE(game.RunUntil([&] { return orphan.characterMovement->aim; }, 3));
  EXPECT_FALSE(orphan.death);
}

}  // namespace
}  // namespace windup::test
