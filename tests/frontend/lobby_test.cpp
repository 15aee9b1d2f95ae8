/*
 * Takes several visitors through the room list and the rooms, and checks what each one sees of the
 * others. A test hosts a room with one visitor, lets others join, and reads the effect on the
 * other screens after the network has settled. Checks of global state depend on whose runtime is
 * current, which As selects. The rules covered are room limits, regions, ownership, teams, values
 * sent by peers and the loss of the server.
 */
#include "support/lobby_test.h"

#include <gmock/gmock.h>

#include "core/state/game_manager_all.h"
#include "frontend/home/home_manager.h"
#include "frontend/lobby/home_rpc_functions.h"
#include "frontend/lobby/lobby_main_panel.h"

namespace windup::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

class Lobby : public LobbyTest {
 protected:
  // The title data allows 8 players, which is below the largest number that can be typed as a room
  // size.
  Lobby() : LobbyTest(R"({"max_player": 8})") {}

  Visitor& ann = Arrive("Annie");
  Visitor& bob = Arrive("Bobby");
};

TEST_F(Lobby, TheRoomSizeIsKeptWithinItsLimits) {
  // Nothing, 0 and 11 fall back to the usual 5, while 10 is accepted as a number and then cut to
  // the 8 allowed.
  for (const auto& [typed, size] : {std::pair{"", 5}, {"0", 5}, {"11", 5}, {"1", 1}, {"10", 8}}) {
    Host(ann, typed, fmt::format("Room {}", typed));
    EXPECT_EQ(ann.hands.Read("PlayerCount"), fmt::format("1/{}", size));
    Tap(ann, {"Leave", "RoomList/Back"});
  }
}

TEST_F(Lobby, RoomsAreListedByRegionAndHiddenOnesAreJoinedByName) {
  Host(ann, "2");
  Tap(bob, {"Friends"});
  EXPECT_THAT(bob.hands.Read("RoomLine"), HasSubstr("Toy box 1 / 2"));
  SaveShots(bob, "room_list");
  bob.hands.Choose("Region", "Japan");
  game.Run(2);
  EXPECT_EQ(NetOf(bob).Region(), "jp");
  EXPECT_TRUE(bob.hands.Find("NoRooms"));

  // The tap on Public turns it off, so the room is left out of the list and can be reached only by
  // name.
  Tap(bob, {"NewRoom", "Public"});
  bob.hands.Type("CreateRoom/RoomName", "Secret");
  SaveShots(bob, "room_create");
  bob.hands.Hit(Key::Enter);
  Tap(ann, {"Leave"});
  ann.hands.Choose("Region", "Japan");
  game.Run(2);
  // She is in the same region as the room by now, so the list is empty because the room is hidden.
  EXPECT_FALSE(ann.hands.Find("RoomLine"));
  SaveShots(ann, "room_list_empty");

  Tap(ann, {"ByName"});
  ann.hands.Type("JoinByName/RoomName", "Sacred");
  SaveShots(ann, "room_join");
  Tap(ann, {"JoinByName/Join"});
  EXPECT_EQ(ann.hands.Read("Refusal/Message"), "There is no room with that name.");
  SaveShots(ann, "room_refused");
  Tap(ann, {"Refusal/OK"});
  ann.hands.Type("JoinByName/RoomName", "Secret");
  Tap(ann, {"JoinByName/Join"});
  EXPECT_EQ(bob.hands.Read("PlayerCount"), "2/5");
}

TEST_F(Lobby, ABadPingKeepsThePlayerOut) {
  Host(ann);
  bob.player.line->SetConditions({.delay = 0.3});
  // Gives the measured ping time to rise to the slow line before he tries to join.
  game.Run(30);
  Tap(bob, {"Friends"});
  TapWhenThere(bob, "RoomLine/Join");
  EXPECT_THAT(bob.hands.Read("Refusal"), HasSubstr("Your ping is so bad"));
  // He must still be outside later on, not merely see the refusal first and slip in afterwards.
  game.Run(2);
  EXPECT_FALSE(NetOf(bob).InRoom());
}

TEST_F(Lobby, OnlyTheOwnerRulesTheRoomAndTheRolePassesOn) {
  Host(ann);
  Join(bob);
  for (const char* control : {"Kick", "ChangeMode", "AutoMatching"}) EXPECT_FALSE(bob.hands.CanPress(control));
  Tap(ann, {"AutoMatching", "Ready"});
  EXPECT_FALSE(GameManagerAll::instan->autoMatching);
  // Start appears once everybody is ready, and then for the owner alone.
  EXPECT_FALSE(ann.hands.Find("Start"));
  Tap(bob, {"Ready"});
  EXPECT_TRUE(ann.hands.CanPress("Start"));
  EXPECT_FALSE(bob.hands.Find("Start"));

  Tap(ann, {"Leave"});
  // The role passes to Bobby, who is still ready and now alone, so he can start at once.
  EXPECT_TRUE(bob.hands.CanPress("Start"));
  EXPECT_TRUE(bob.hands.CanPress("ChangeMode"));
  TapWhenThere(ann, "RoomLine/Join");
  Settle();
  EXPECT_FALSE(bob.hands.Find("Start")) << "she comes back not ready";

  Tap(bob, {"Kick"});
  EXPECT_EQ(ann.hands.Read("Disconnected/Message"), "You were removed from the room.");
  SaveShots(ann, "room_kicked");
  // The removal also cuts her connection, and she has to reconnect before she can open a room.
  Tap(ann, {"Disconnected/OK", "Reconnect"});
  EXPECT_TRUE(ann.hands.CanPress("NewRoom"));

  // Going back to the list keeps the room, and MyRoom returns to it.
  Tap(bob, {"Room/Back", "MyRoom"});
  EXPECT_EQ(bob.hands.Read("PlayerCount"), "1/5");
}

TEST_F(Lobby, EachKeepsTheirOwnLineOnTopAndSeesTheOthersByTeam) {
  Host(ann);
  Join(bob);
  Visitor& carla = Arrive("Carla");
  Join(carla);
  bob.hands.Choose("Team", "Blue");
  carla.hands.Choose("Team", "Red");
  Settle();
  // After one's own line come Red, Blue and then those without a team, so each of the three sees a
  // different order.
  EXPECT_THAT(ann.hands.Read("Players"), ContainsRegex("Annie .*Carla .*Bobby "));
  EXPECT_THAT(bob.hands.Read("Players"), ContainsRegex("Bobby .*Carla .*Annie "));
  EXPECT_THAT(carla.hands.Read("Players"), ContainsRegex("Carla .*Bobby .*Annie "));
}

TEST_F(Lobby, ALargeRoomRefusesTheRobotsAndASixthPlayerInATeam) {
  Host(ann, "8");
  // These four and Annie fill the red team; Bobby is the sixth to choose it and stays without a
  // team.
  for (const char* name : {"Carla", "Dennis", "Elfriede_von_Wittgen", "Felix"}) {
    Visitor& guest = Arrive(name);
    Join(guest);
    guest.hands.Choose("Team", "Red");
  }
  ann.hands.Choose("Team", "Red");
  Join(bob);
  bob.hands.Choose("Team", "Red");
  Tap(bob, {"TeamFull/OK"});
  As(bob);
  EXPECT_EQ(GameManagerAll::instan->user.team, kAnyTeam);
  EXPECT_EQ(ann.hands.Read("RedTeam"), "Red 5/5");
  SaveShots(ann, "room_crowded");

  // Six players are in the room and this mode takes five, so the choice is explained and cannot be
  // confirmed.
  Tap(ann, {"ChangeMode", "Tin Invasion"});
  EXPECT_TRUE(ann.hands.Sees("at most 5 players"));
  ann.hands.Hit(Key::Enter);
  EXPECT_FALSE(ann.hands.Find("Workbench"));
  EXPECT_FALSE(ann.hands.CanPress("MapChooser/Confirm"));
}

TEST_F(Lobby, APeerCannotRemoveOthersNorSendValuesOutOfRange) {
  Host(ann);
  Join(bob);
  As(ann);
  // The slots count from 0, so the count itself is one past the last. The hero and the team below
  // are out of range too.
  NetOf(ann).SetRoomProperties({{"GameMode", kMapSlotCount}});
  NetOf(ann).SetPlayerProperties({{"PlayerHero", -1}});
  NetOf(ann).SetPlayerProperties({{"PlayerTeam", 2}});
  Visitor& carla = Arrive("Carla");
  Join(carla);
  As(bob);
  // Bobby's copy keeps the first mode and shows Annie without a team, as if the values had not
  // been sent.
  EXPECT_EQ(HomeManager::instan->gameMode, 0);
  EXPECT_THAT(bob.hands.Read("Players"), HasSubstr("Annie Any"));

  // Bobby asks for Carla's removal, which must have no effect; the same request for himself is
  // honoured.
  HomeRPCFunctions::instan->SendLeaveRoom(NetOf(carla).LocalActor());
  Settle();
  EXPECT_EQ(ann.hands.Read("PlayerCount"), "3/5");
  HomeRPCFunctions::instan->SendLeaveRoom(NetOf(bob).LocalActor());
  Settle();
  EXPECT_THAT(ann.hands.Read("Players"), Not(HasSubstr("Bobby")));
}

TEST_F(Lobby, EveryScreenSaysSoWhenTheServerGoesDown) {
  Host(ann);
  Join(bob);
  Tap(ann, {"ChangeMode"});
  Visitor& listing = Arrive("Carla");
  Tap(listing, {"Friends"});
  Visitor& creating = Arrive("Dennis");
  Tap(creating, {"Friends", "NewRoom"});
  Visitor& joining = Arrive("Elfie");
  Tap(joining, {"Friends", "ByName"});
  // Felix stays on the home screen, so he has no notice to confirm and learns of the loss when he
  // opens the list.
  Visitor& idle = Arrive("Felix");

  game.relay.Stop();
  game.Run(2);
  SaveShots(bob, "room_lost");
  for (Visitor* visitor : {&ann, &bob, &listing, &creating, &joining}) Tap(*visitor, {"Disconnected/OK"});
  Tap(idle, {"Friends"});
  for (Visitor* visitor : {&ann, &bob, &listing, &creating, &joining, &idle}) {
    EXPECT_EQ(visitor->hands.Read("RoomList/Ping"), "No Connected");
    EXPECT_FALSE(visitor->hands.Find("RoomLine"));
    EXPECT_FALSE(visitor->hands.Find("NewRoom"));
    EXPECT_TRUE(visitor->hands.CanPress("Reconnect"));
  }
  SaveShots(idle, "room_list_offline");
  // The server is still down, so the attempt has to end in the notice again instead of waiting
  // forever.
  Tap(ann, {"Reconnect"});
  TapWhenThere(ann, "Disconnected/OK");
}

}  // namespace
}  // namespace windup::test
