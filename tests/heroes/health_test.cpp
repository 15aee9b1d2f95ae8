/*
 * Follows damage, death and respawn through the clients of a match, along with the pickups and the
 * test keys. As picks the client whose copies, records and display the next lines read, so a check
 * depends on the last As before it. The waits after a hit give the other clients time to hear of
 * it.
 */
#include "heroes/pickups.h"
#include "heroes/test_keys.h"
#include "heroes/visuals/ragdoll.h"
#include "platform/input/input.h"
#include "platform/physics/character_mover.h"
#include "platform/physics/rigid_body.h"
#include "platform/realtime/realtime.h"
#include "platform/render/floating_texts.h"
#include "platform/ui/text.h"
#include "platform/world/device.h"
#include "platform/world/world.h"
#include "support/match_test.h"

namespace windup::test {
namespace {

using testing::FieldsAre;

struct Health : MatchTest {
  void Duel() {
    Fight({{kScout, kRedTeam}, {kSoldier, kBlueTeam}});
    // Taken before FaceOff moves the heroes, so it is the place where the hero started and must
    // respawn.
    home = As(1).object->Position();
    FaceOff(0, 1, 10);
  }
  // Strikes from client 0, the shooter's side, at its copy of the victim.
  void Hit(float damage) {
    As(0);
    Hero(1).healthController->TouchDamage(damage, 0, false);
    game.Run(0.4f);
  }
  // Reads the current client's table and throws if the player has no record.
  static MatchProperties::Properties RecordOf(int id) { return MatchProperties::instance->AllProperties.at(id); }

  Vec3 home;
};

TEST_F(Health, ADeathIsShownAndCountedOnceEverywhereAndEndsAtHome) {
  Duel();
  Hit(12.7f);
  // Fractions are cut, not rounded: 12.7 shows as 12, and the 187.3 left of 200 shows as 187.
  EXPECT_EQ(Arena().textDamageManager->Recent().back().text, "-12");
  As(1);
  EXPECT_EQ(Display().txtHealth->text, "187");

  Hit(500);
  // A second report of the same death. The counts below must stay at 1.
  As(1).healthController->Death(0);
  game.Run(0.4f);
  EXPECT_EQ(Display().txtKilled->text, "Killed by Player1 (Scout)");
  EXPECT_TRUE(Arena().camOverview->IsShown());
  for (const int client : {0, 1}) {
    As(client);
    EXPECT_TRUE(Hero(1).death);
    EXPECT_EQ(RecordOf(0).kill, 1);
    EXPECT_EQ(RecordOf(1).deaths, 1);
    EXPECT_TRUE(Display().hideAvatas[Hero(1).indexInGui]->IsActive());
  }

  game.Run(4);
  EXPECT_TRUE(Arena().cams->IsShown());
  // 4.8 seconds have passed since the deadly hit, and after 6 more the hero must be back.
  EXPECT_EQ(Display().txtTimeRespawn->text, "Respawn in 6s");
  EXPECT_LT(Hero(1).object->Require("head").Position().y, Hero(1).object->Position().y + 1.5f) << "it lies";

  game.Run(6);
  EXPECT_TRUE(Arena().camFPS->IsShown());
  for (const int client : {0, 1}) {
    As(client);
    EXPECT_FALSE(Hero(1).death);
    EXPECT_EQ(HealthOf(1), 200);
    EXPECT_THAT(Hero(1).object->Position(), IsNear(home, 0.5f));
    EXPECT_NEAR(Hero(1).object->Require("head").Position().y, home.y + 2.3f, 0.5f) << "it stands";
  }
}

TEST_F(Health, AnEarlyRespawnCallsOffTheFreezeAndRestoresTheBody) {
  Duel();
  Hit(500);
  Character& hero = As(1);
  EXPECT_FALSE(hero.characterMovement->characterController->IsEnabled());
  game.Run(2.5f);
  hero.healthController->Respawn();
  EXPECT_TRUE(hero.characterMovement->characterController->IsEnabled());

  hero.healthController->Death(0);
  // The first death is now 4.9 seconds old and the second only 2. A freeze left over from the
  // first would already have made the body kinematic.
  game.Run(2);
  EXPECT_FALSE(hero.ragdoll->col[0]->Body()->IsKinematic());
}

TEST_F(Health, AnUnknownAttackerHurtsNobodyAndAnUnknownKillerGetsNoCredit) {
  Duel();
  HealthController& health = *As(1).healthController;
  health.TakeDamage(50, 99, false);
  EXPECT_EQ(health.currentHealth, 200);
  health.Death(99);
  game.Run(0.4f);
  As(0);
  EXPECT_THAT(RecordOf(1), FieldsAre(0, 0, 1));
  // A lookup with the unknown id must not have created a record for it.
  EXPECT_FALSE(MatchProperties::instance->AllProperties.contains(99));
}

TEST_F(Health, AnotherPlayersDropIsTakenOnlyWhenOfUseAndThenGoesForAll) {
  Duel();
  const Vec3 place = As(1).object->Position();
  As(0);
  const Ref<Object> medkit = Current<Realtime>().Create("Items/Medkit", place);
  const Ref<Object> ammo = Current<Realtime>().Create("Items/Ammo", place);
  As(1).characterController->inventorySize = 0;
  game.Run(1);
  // The medkit stays because the hero has full health, while the ammunition goes because his
  // reserve is empty.
  EXPECT_TRUE(medkit);
  EXPECT_FALSE(ammo);
  EXPECT_EQ(As(1).characterController->inventorySize, Hero(1).characterConfig.maxBullet);

  // He is hurt away from the medkit and then brought back to it: 200 - 80 = 120, and the medkit
  // adds 50.
  Place(1, home);
  Hit(80);
  Place(1, place);
  game.Run(1);
  EXPECT_FALSE(medkit);
  As(1);
  EXPECT_EQ(HealthOf(1), 170);
  // The first Ref belonged to client 0, so this searches client 1's world as well.
  EXPECT_FALSE(World::Current().Find<MedkitController>());
}

TEST_F(Health, FallingOutOfTheWorldIsADeathByOnesOwnHand) {
  Fight({kScout});
  Place(0, Arena().tranformTeams[0]->Parent()->Require("kill_zone").Child(0).Position());
  game.Run(0.2f);
  // Unlike the death by an unknown killer above, this one also counts in the second field.
  EXPECT_THAT(RecordOf(0), FieldsAre(0, 1, 1));
}

TEST_F(Health, TheTestKeysAreNoPlayKeysWorkOnlyForDevelopersAndLeaveTheOwnHeroOnItsFeet) {
  Fight({{kScout, kRedTeam}, {kSoldier, kBlueTeam}});
  FaceOff(0, 1, 30);
  As(0);
  const auto hold = [](std::initializer_list<Key> keys, bool down) {
    for (const Key key : keys) Current<Input>().Push(KeyEvent{.key = key, .down = down});
  };
  // Makes client 0 current again after each run, so that the next keys and checks go to it.
  const auto run = [&](float seconds) {
    game.Run(seconds);
    As(0);
  };

  hold({kKillTestKey, kRagdollTestKey}, true);
  run(0.2f);
  EXPECT_FALSE(Hero(0).death || Hero(1).death);
  EXPECT_TRUE(Hero(1).BodyAnimator().IsEnabled());
  // Released before developerKeys is set, so that no key still held can take effect then.
  hold({kKillTestKey, kRagdollTestKey}, false);

  Current<Device>().developerKeys = true;
  hold({Key::Space, Key::R}, true);  // jump and reload
  run(0.3f);
  hold({Key::Space, Key::R}, false);
  EXPECT_FALSE(Hero(0).death || Hero(1).death);
  EXPECT_TRUE(Hero(1).BodyAnimator().IsEnabled());
  run(1);

  const Vec3 start = Hero(0).object->Position();
  hold({Key::W, kRagdollTestKey}, true);
  run(0.2f);
  hold({kRagdollTestKey}, false);
  run(0.8f);
  hold({Key::W}, false);
  EXPECT_FALSE(Hero(1).BodyAnimator().IsEnabled()) << "the other goes limp";
  EXPECT_TRUE(Hero(0).characterMovement->characterController->IsEnabled());
  // He keeps walking while the ragdoll key is pressed, which shows that his own body was left out.
  EXPECT_GT(glm::dot(Hero(0).object->Position() - start, Hero(0).object->Forward()), 3) << "the own walks on";

  hold({kKillTestKey}, true);
  run(0.2f);
  EXPECT_TRUE(Hero(0).death && Hero(1).death);
}

}  // namespace
}  // namespace windup::test
