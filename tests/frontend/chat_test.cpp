/*
 * Sends chat lines between two visitors, in the lobby and in a match, and reads what each of them
 * sees. The fixture puts both into one room, and Say types a line through the real controls and
 * allows time for delivery. Several checks depend on that time, as lines expire.
 */
#include <gmock/gmock.h>

#include "core/state/game_manager_all.h"
#include "frontend/chat/chat_manager.h"
#include "heroes/character.h"
#include "heroes/health_controller.h"
#include "platform/world/world.h"
#include "support/lobby_test.h"

namespace windup::test {
namespace {

class Chat : public LobbyTest {
 protected:
  Chat() {
    Host(ann);
    Join(bob);
  }

  // At home the message field is always there to tap, while in a match Enter has to open the
  // composer first.
  void Say(Visitor& visitor, const std::string& line) {
    if (SceneOf(visitor) != kHomeScene) visitor.hands.Hit(Key::Enter);
    if (SceneOf(visitor) == kHomeScene) visitor.hands.Tap("Composer/Message");
    visitor.hands.Send(TextEvent{line});
    visitor.hands.Hit(Key::Enter);
    game.Run(0.2f);
  }

  static std::string Heard(Visitor& visitor) { return visitor.hands.Read("ChatBox/Lines"); }

  Visitor& ann = Arrive("Annie");
  Visitor& bob = Arrive("Bobby");
};

TEST_F(Chat, ShowsTheLastFiveLinesForEightSeconds) {
  // The empty line is not sent and the star is dropped, which leaves six lines, and the first is
  // pushed out.
  for (const char* line : {"1", "2", "", "3", "4", "5", "*6"}) Say(ann, line);
  EXPECT_EQ(Heard(bob), "Annie : 2 Annie : 3 Annie : 4 Annie : 5 Annie : 6");
  game.Run(7.7f);
  EXPECT_EQ(Heard(ann), "Annie : 6");
  game.Run(0.4f);
  EXPECT_EQ(Heard(ann), "");
}

TEST_F(Chat, ALineBearsItsTrueSenderAndIsBounded) {
  As(bob);
  // Only the local name is changed; the other side must still show the sender's own.
  GameManagerAll::instan->user.username = "Annie";
  World::Current().Find<ChatManager>()->OnsubmisMess("<b>\n" + std::string(2000, 'x'));
  Settle();
  // The line break is removed before the length is cut, so the three characters of the tag leave
  // room for kMaxLength - 3 more.
  EXPECT_EQ(Heard(ann), "Bobby : <b>" + std::string(ChatManager::kMaxLength - 3, 'x'));
}

TEST_F(Chat, InAMatchItReachesTheTeamOrWithAStarEverybodyAndCallsTheMedic) {
  ann.hands.Choose("Team", "Red");
  bob.hands.Choose("Team", "Blue");
  Tap(ann, {"AutoMatching"});
  StartRoom({&ann, &bob});
  ASSERT_TRUE(RunUntilHeroes());
  game.Run(1);
  As(ann);
  const HealthController& health = *ArenaManager::instan->playerCharacter->healthController;

  // Goes to the team only, so Bobby does not see it. It also holds the word "medic" without
  // calling one; the word must stand alone, in upper or lower case.
  Say(ann, "no medic needed");
  Tap(bob, {"OpenChat"});
  bob.hands.Send(TextEvent{"*good luck!"});
  Tap(bob, {"Send"});
  EXPECT_EQ(Heard(ann), "Annie : no medic needed Bobby : good luck!");
  EXPECT_EQ(Heard(bob), "Bobby : good luck!");
  EXPECT_FALSE(bob.hands.Find("Composer"));
  EXPECT_FALSE(health.HeadUI->IsActive());
  Say(ann, "MeDic");
  EXPECT_TRUE(health.HeadUI->IsActive());

  ann.hands.Hit(Key::Enter);
  SaveShots(ann, "match_chat");
}

}  // namespace
}  // namespace windup::test
