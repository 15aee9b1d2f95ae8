/*
 * Takes players from the home screen through the map chooser, rooms and matching into a match, or
 * back when something breaks on the way. Each visitor has a line to the relay and a separate
 * backendLink, and the tests slow, cut or stop these independently. The instan pointers belong to
 * the runtime that is current, so a test with several players selects one with As or a
 * Runtime::Scope before reading them. Waits are measured against kLongestMatching, which also
 * serves to prove that a cancelled start stays cancelled.
 */
#include <gmock/gmock.h>

#include "core/match/match_properties.h"
#include "core/state/game_manager_all.h"
#include "frontend/home/home_manager.h"
#include "frontend/lobby/lobby_main_panel.h"
#include "support/lobby_test.h"

namespace windup::test {
namespace {

using testing::HasSubstr;
using Matching = LobbyTest;

TEST_F(Matching, TheChooserLeadsToEveryMapSlot) {
  Visitor& ann = Arrive("Annie");
  // The position in this table is the expected gameMode: Payload on Branch Line is 3. Some maps
  // and modes occur twice, so it takes the pair to name a slot; Sandcastles is 4 with Capture the
  // Flag and 5 with Competitive.
  const std::pair<const char*, const char*> slots[kMapSlotCount] = {
      {"Competitive", "Block Town"},          {"Capture the Flag", "Bookshelves"},
      {"Tin Invasion", "Workbench"},          {"Payload", "Branch Line"},
      {"Capture the Flag", "Sandcastles"},    {"Competitive", "Sandcastles"},
      {"King of the Hill", "Birthday Table"}, {"Competitive", "Dollhouse"},
      {"King of the Hill", "Dollhouse"}};
  SaveShots(ann, "home_with_map");
  Tap(ann, {"ChangeMap"});
  SaveShots(ann, "map_chooser");
  for (int slot = 0; const auto& [mode, map] : slots) {
    Tap(ann, {mode, map});
    EXPECT_TRUE(ann.hands.Find(fmt::format("{}/Chosen", map)));
    // Confirming opens the class chooser; going back from there returns to the home screen, where
    // the chosen mode can be read and the next round can start.
    Tap(ann, {"MapChooser/Confirm", "ClassChooser/Back"});
    EXPECT_EQ(HomeManager::instan->gameMode, slot++);
  }

  // A tab alone is a choice too: what is confirmed is always on the screen.
  Tap(ann, {"Capture the Flag", "MapChooser/Confirm", "StartWithBots"});
  // Capture the Flag has slots 1 and 4, and its tab alone picks the first, Bookshelves. That is
  // also why the match scene further down is the first one plus 1.
  EXPECT_THAT(ann.hands.Read("Matching/Card"), HasSubstr("Capture The Flag\n(Bookshelves)"));
  EXPECT_EQ(NetOf(ann).CurrentRoom()->options.maxPlayers, 1);
  EXPECT_FALSE(ann.hands.Find("Room"));
  game.Run(6);
  ASSERT_EQ(SceneOf(ann), kHomeScene);
  SaveShots(ann, "matching");
  game.Run(3.7f);
  EXPECT_EQ(SceneOf(ann), kFirstMatchScene + 1);
}

TEST_F(Matching, CancelStopsTheTicksLeavesTheRoomAndAllowsANewStart) {
  Visitor& ann = Arrive("Annie");
  Tap(ann, {"Play", "StartWithBots", "Matching/Cancel"});
  // Waits out the longest possible matching, so a tick left over from the cancelled start would
  // show by loading the match.
  game.Run(kLongestMatching);
  EXPECT_EQ(SceneOf(ann), kHomeScene);
  EXPECT_FALSE(NetOf(ann).InRoom());
  EXPECT_FALSE(ann.hands.Find("RoomList"));

  // Cancelled and started again before the relay has answered.
  ann.player.line->SetConditions({.delay = 0.15});
  // Tapped with no game time in between, so the second start overlaps with the room that is still
  // being left.
  for (const char* control : {"StartWithBots", "Matching/Cancel", "StartWithBots"}) ann.hands.Tap(control);
  EXPECT_TRUE(RunUntilHeroes());
}

TEST_F(Matching, EveryMemberCountsTheRoomInActorOrder) {
  Visitor& ann = Arrive("Annie");
  Visitor& bob = Arrive("Bobby");
  Visitor& carla = Arrive("Carla");
  Host(ann);
  Join(bob);
  Join(carla);
  // Bobby comes back to the seat kept for him, after Carla has taken the next one.
  Tap(bob, {"Leave"});
  TapWhenThere(bob, "RoomLine/Join");
  Settle();
  StartRoom({&ann, &bob, &carla});
  Settle();
  for (Visitor* member : {&ann, &bob, &carla}) {
    // Makes this member's game current, so that instan on the next line is the member's own. In
    // order of arrival the list would read 1, 3, 2, as Bobby came back last.
    As(*member);
    EXPECT_EQ(GameManagerAll::instan->roomActors, (std::vector<int>{1, 2, 3})) << NetOf(*member).Nickname();
  }
}

class FullServer : public LobbyTest {
 protected:
  // Room for a single room: as long as Bobby hosts his, Annie's room for one has to be refused.
  FullServer() : LobbyTest("{}", {.maxRooms = 1}) {}
};

TEST_F(FullServer, ARoomOfOneThatCannotBeMadeLetsThePlayerTryAgain) {
  Visitor& ann = Arrive("Annie");
  Visitor& bob = Arrive("Bobby");
  Host(bob);
  Tap(ann, {"Play", "StartWithBots"});
  EXPECT_EQ(ann.hands.Read("Refusal/Message"), "The server has no space for another room.");
  SaveShots(ann, "matching_refused");
  Tap(ann, {"Refusal/OK"});
  EXPECT_FALSE(ann.hands.Find("Matching"));
  game.Run(kLongestMatching);
  EXPECT_EQ(SceneOf(ann), kHomeScene);

  // Bobby was alone in his room, so his leaving frees the server's one place for Annie.
  Tap(bob, {"Leave"});
  Tap(ann, {"StartWithBots"});
  EXPECT_TRUE(game.RunUntil([&] { return SceneOf(ann) == kFirstMatchScene; }, kLongestMatching));
}

TEST_F(Matching, WithoutTheServerItAsksToRetryAndThenPlaysOffline) {
  Visitor& ann = Arrive("Annie");
  Tap(ann, {"Play", "StartWithBots"});
  game.relay.Stop();
  ann.player.backendLink->reachable = false;
  Settle();
  Tap(ann, {"Disconnected/OK", "StartWithBots"});
  ASSERT_TRUE(game.RunUntil([&] { return ann.hands.Find("NoConnection"); }, kLongestMatching));
  {
    // LobbyMainPanel::instan has to be Annie's; the braces end the scope before the tapping goes
    // on.
    const Runtime::Scope scope(ann.runtime);
    ASSERT_TRUE(NetOf(ann).IsOffline());
    const auto& buttons = LobbyMainPanel::instan->functionBtn;
    EXPECT_TRUE(buttons[LobbyMainPanel::kCreateButton]->IsActive()) << "offline, rooms are offered as out of a room";
    EXPECT_FALSE(buttons[LobbyMainPanel::kRoomButton]->IsActive());
  }
  Tap(ann, {"NoConnection/Close", "StartWithBots"});
  // Closing the question doesn't let the match start without the backend: after the full matching
  // time she is still on the home screen.
  game.Run(kLongestMatching);
  ASSERT_EQ(SceneOf(ann), kHomeScene);
  SaveShots(ann, "matching_no_connection");

  // The backend alone comes back. The relay stays stopped, so the match that follows the retry is
  // an offline one.
  ann.player.backendLink->reachable = true;
  Tap(ann, {"NoConnection/Retry"});
  ASSERT_TRUE(RunUntilHeroes());
  EXPECT_TRUE(NetOf(ann).IsOffline());
}

TEST_F(Matching, AServerThatFallsSilentLeavesNobodyWaitingForEver) {
  Visitor& ann = Arrive("Annie");
  Visitor& bob = Arrive("Bobby");
  Host(ann);
  Join(bob);
  StartRoom({&ann, &bob});
  for (Visitor* visitor : {&ann, &bob}) visitor->player.line->SetConditions({.cut = true});
  // A cut line reports nothing; the loss is noticed when the link times out, and 5 seconds more
  // let the screens react.
  game.Run(protocol::kLinkTimeout + 5);

  // The owner had begun to load; a match without its room sends her back to the main screen.
  EXPECT_TRUE(ann.hands.CanPress("Play"));
  Tap(bob, {"Disconnected/OK"});
  EXPECT_TRUE(bob.hands.CanPress("Reconnect"));
}

TEST_F(Matching, WhenTheOwnerCancelsTheGuestPlaysOnWithAllTheBots) {
  Visitor& ann = Arrive("Annie");
  Visitor& bob = Arrive("Bobby");
  Host(ann);
  Join(bob);
  StartRoom({&ann, &bob});
  Tap(ann, {"Matching/Cancel"});
  EXPECT_TRUE(ann.hands.CanPress("NewRoom"));
  // The pointer is tested first because polling begins before there is a match. Ten characters are
  // Bobby and nine bots.
  const auto isFull = [] { return MatchProperties::instance && MatchProperties::instance->characters.size() == 10; };
  EXPECT_TRUE(game.RunUntil(isFull, kLongestMatching + 10));
  EXPECT_EQ(SceneOf(ann), kHomeScene);
}

}  // namespace
}  // namespace windup::test
