/*
 * Follows rooms from listing and joining through changes of master, kicks, level changes and lost
 * connections to offline play. The news of each Player gives the signals in the order they came,
 * and the toys show who owns what afterwards. Actor numbers are given in the order of joining, and
 * a freed number is used again, which several tests build on. The last test does without the
 * fixture and signs in through a simulated backend.
 */
#include "platform/realtime/realtime_fixture.h"
#include "sim/memory_backend.h"

namespace windup::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RoomsTest = RealtimeTest;

TEST_F(RoomsTest, TheLobbyListsTheOpenRoomsOfItsRegion) {
  Player& far = Add("Far");
  far->Connect("jp");
  Player& watcher = AddConnected("Watcher");
  std::vector<RoomListing> listed;
  watcher->onRoomList.Connect(&watcher, [&](const std::vector<RoomListing>& rooms) { listed = rooms; });
  watcher->JoinLobby();
  far->CreateRoom("abroad");
  // Cat stays out, so the room has 2 of 4 players. The room "abroad" must not show up, as Far
  // connected to another region.
  MeetInRoom({&ann.runtime, &bob.runtime}, [&] { Step(); }, {.maxPlayers = 4});
  Run(1);
  EXPECT_THAT(listed, ElementsAre(RoomListing{"room", 2, 4}));

  // Takes the room off the list and closes it, so that joining by name is refused as well.
  ann->SetRoomAccess(false, false);
  Run(1);
  EXPECT_THAT(listed, IsEmpty());
  watcher->JoinRoom("room");
  Run();
  EXPECT_EQ(watcher.news.back(), "That room is closed.");
}

TEST_F(RoomsTest, PropertiesReachEveryoneAlsoThoseSetBeforeJoining) {
  // Set before Bob is in any room, so it has to be kept and taken along when he joins.
  bob->SetPlayerProperties({{"PlayerHero", 4}});
  Meet({.properties = {{"GameMode", 0}, {"Region", "eu"}}});
  std::optional<bool> ready;
  cat->onPlayerProperties.Connect(&cat, [&](const RoomMember& who, const Properties& changes) {
    // Holds only what changed, not all of Bob's properties.
    if (who.nickname == "Bob") ready = changes.Bool("IsPlayerReady");
  });
  bob->SetPlayerProperties({{"IsPlayerReady", true}});
  ann->SetRoomProperties({{"GameMode", 3}});
  AddToRoom("Late");

  EXPECT_EQ(ready, true);
  for (Player& player : players) {
    EXPECT_EQ(player->FindPlayer(2)->properties.Int("PlayerHero"), 4);
    EXPECT_EQ(player->FindPlayer(2)->properties.Bool("IsPlayerReady"), true);
    EXPECT_EQ(player->CurrentRoom()->options.properties.Int("GameMode"), 3);
    // Setting GameMode alone must leave the other room properties as they were.
    EXPECT_EQ(player->CurrentRoom()->options.properties.String("Region"), "eu");
  }
}

TEST_F(RoomsTest, ALeaversObjectsPassFromMasterToMasterAndNotToTheNextHolderOfItsNumber) {
  Meet();
  const int toy = ann.MakeToy();
  ann.Send(toy, kName, "tin");
  ann->LeaveRoom();
  Run();
  EXPECT_THAT(ann.news, ElementsAre("out of room", "connected"));
  // The change of master is told before the departure, and the toy with its buffered name passes
  // to Bob, the new master.
  EXPECT_THAT(cat.news, ElementsAre("new master", "Ann left"));
  EXPECT_TRUE(bob.ToyAt(toy).view->IsMine());
  EXPECT_TRUE(bob.ToyAt().view->IsMine());

  Player& late = AddToRoom("Late");
  // Late gets Ann's old number, from which the toy's view number was made. It must neither count
  // as the toy's owner nor give a toy of its own the same view number.
  EXPECT_EQ(late->LocalActor(), 1);
  EXPECT_EQ(late.ToyAt(toy).view->Owner(), 2);
  EXPECT_THAT(late.ToyAt(toy).heard, ElementsAre("name tin"));
  const int second = late.MakeToy();
  EXPECT_NE(second, toy);

  bob->Disconnect();
  Run();
  // With Bob gone too, the toy has changed hands a second time. Destroying it has to remove it on
  // Cat's side and leave Late's own toy alone.
  late->Destroy(*late.ToyAt(toy).object);
  Run();
  EXPECT_FALSE(cat.FindToy(toy));
  EXPECT_TRUE(cat.FindToy(second));
}

TEST_F(RoomsTest, WithCleanUpALeaversObjectsGoWithIt) {
  // Empty options replace the fixture's default, which switches the clean-up off.
  Meet({});
  const int toy = bob.MakeToy();
  Run();
  // A Ref turns false once its object is destroyed, so it can be checked after the kick, where a
  // plain pointer could not.
  const Ref<Object> copy = cat.ToyAt(toy).object;
  ann->Kick(2);
  Run();
  EXPECT_THAT(bob.news, ElementsAre("out of room", "You were removed from the room."));
  EXPECT_FALSE(copy);
  EXPECT_FALSE(AddToRoom("Late").FindToy(toy));
}

TEST_F(RoomsTest, LeavingGivesUpARoomThatIsStillBeingCreated) {
  Player& hasty = AddConnected("Hasty");
  hasty->CreateRoom("first");
  // Called before any answer has come. The first room must neither be reported as joined nor
  // remain on the server, hence a single "in room" and a room count of 1.
  hasty->LeaveRoom();
  hasty->CreateRoom("second");
  Run();
  EXPECT_THAT(hasty.news, ElementsAre("connected", "in room"));
  EXPECT_EQ(hasty->CurrentRoom()->name, "second");
  EXPECT_EQ(relay.Server().RoomCount(), 1u);
}

TEST_F(RoomsTest, NothingLandsInTheWrongScene) {
  Meet();
  const int old = ann.MakeToy();
  Run();
  bob.paused = true;
  ann->LoadLevel(2);
  Run();
  const int fresh = ann.MakeToy();
  // The scene toy has the same view number in both levels. Bob is still in level 1 when this is
  // sent, and has to apply it to the toy of level 2.
  ann.Send(kScene, kStart);
  ann.ToyAt(fresh).object->SetPosition({3, 0, 0});
  Run(2);
  // Made and said by Bob while he still stands in the old level. By the time it is passed on the
  // others are in level 2, where neither may appear.
  const int stray = bob.MakeToy();
  bob.Send(kScene, kSay, "stale");
  bob.paused = false;
  AddToRoom("Late");

  for (Player& player : players) {
    EXPECT_EQ(player.Level(), 2);
    EXPECT_EQ(player->LevelProgress(), 1);
    EXPECT_FALSE(player.FindToy(old));
    EXPECT_FALSE(player.FindToy(stray));
    EXPECT_THAT(player.ToyAt(fresh).object->Position(), IsNear(Vec3(3, 0, 0), 0.02f));
    // Ann sent the start to the others and so heard nothing. The rest, Late included, heard it
    // once, and nobody heard "stale".
    EXPECT_EQ(player.ToyAt().heard, std::vector<std::string>(&player == &ann ? 0 : 1, "start"));
  }
}

TEST_F(RoomsTest, AfterALostConnectionThePlayerKeepsItsOwnAndOfflineOwnsEverything) {
  Meet();
  const int anns = ann.MakeToy();
  const int bobs = bob.MakeToy();
  Run();
  bob.line.SetConditions({.cut = true});
  // One second more than the time after which a silent link is given up, so that both ends have
  // noticed.
  Run(protocol::kLinkTimeout + 1);
  EXPECT_THAT(ann.news, ElementsAre("Bob left"));
  EXPECT_THAT(bob.news, ElementsAre("out of room", "The connection was lost."));
  EXPECT_EQ(bob->LocalActor(), Realtime::kNoActor);
  // Without a connection Bob still owns what he made, and Ann's toy stays with him as a copy that
  // is not his.
  EXPECT_TRUE(bob.ToyAt(bobs).view->IsMine());
  EXPECT_FALSE(bob.ToyAt(anns).view->IsMine());

  bob.news.clear();
  bob->SetOffline(true);
  EXPECT_THAT(bob.news, ElementsAre("new master", "connected"));
  EXPECT_EQ(bob->PlayerCount(), 1);
  // The number must be new, although the toys from the lost room are still there.
  EXPECT_NE(bob.MakeToy(), bobs);
  for (const int view : {anns, bobs, kScene}) EXPECT_TRUE(bob.ToyAt(view).view->IsMine());
}

TEST_F(RoomsTest, ConnectingFailsWithoutARelayAndOfflinePlayNeedsNone) {
  relay.Stop();
  ann->Connect();
  Run(protocol::kDialTimeout + 1);
  EXPECT_THAT(ann.news, ElementsAre("The server cannot be reached."));

  ann->SetNickname("Annie");
  ann->SetOffline(true);
  ann->LoadLevel(2);
  Step();
  EXPECT_EQ(ann.Level(), 2);
  const int toy = ann.MakeToy();
  // Nobody else is there to hear this. The calls to all and to the master come back to Annie, who
  // is actor 1, without a step in between.
  ann.Send(toy, kShoot, 0);
  ann.Send(toy, kSay, "hi");
  ann.Send(toy, kAsk, 5);
  EXPECT_THAT(ann.ToyAt(toy).heard, ElementsAre("Annie: hi", "1 asks 5"));
}

TEST(BackendPassesTest, ASignedInPlayerGetsInUnderItsDisplayName) {
  VirtualClock clock;
  MemoryBackend backend(clock);
  // The relay gets the backend's key, so that it can check the tickets players sign in with.
  MemoryRelay relay(clock, backend.TicketKey());
  Runtime runtime(clock);
  backend.ConnectAs(runtime, "Annie");
  relay.Connect(runtime);
  const auto step = [&] {
    clock.Advance(0.02);
    runtime.Step(0.02f);
    relay.Service();
  };
  step();
  // Set after signing in, and still the display name from the backend is the one the room shows.
  runtime.Get<Realtime>().SetNickname("Somebody else");
  MeetInRoom({&runtime}, step);
  EXPECT_EQ(runtime.Get<Realtime>().Players().at(0).nickname, "Annie");
}

}  // namespace
}  // namespace windup::test
