/*
 * Sends remote calls between clients that share a simulated relay and checks which toys hear them,
 * in what order and how often. Meet brings Ann, Bob and Cat into one room as actors 1, 2 and 3,
 * with Ann as master. Each Toy writes down the calls that reach it, so the lists of heard lines
 * show targets, senders and drops. A call needs some frames to arrive, which is why Run or Step
 * stands between sending and checking.
 */
#include <algorithm>
#include <limits>

#include "platform/realtime/realtime_fixture.h"
#include "platform/world/world.h"

namespace windup::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CallsTest = RealtimeTest;

TEST_F(CallsTest, EachCallReachesItsTargetsWithItsTrueSender) {
  Meet();
  // The text may hold 8 characters. The line break is taken out first and the rest cut, which
  // leaves "hello th". The sender hears it too, as the call goes to all.
  bob.Send(kScene, kSay, "hello\n there");
  // Only the master, Ann, hears this one, with Bob's actor number 2 as the sender.
  bob.Send(kScene, kAsk, -7);
  Run();
  EXPECT_THAT(ann.ToyAt().heard, ElementsAre("Bob: hello th", "2 asks -7"));
  EXPECT_THAT(bob.ToyAt().heard, ElementsAre("Bob: hello th"));
  EXPECT_THAT(cat.ToyAt().heard, ElementsAre("Bob: hello th"));
}

TEST_F(CallsTest, CallsSentWithACreationComeBeforeItsStartAlsoOverABadLine) {
  Meet();
  // Late, shuffled and lost packets must neither part a creation from its calls nor let the toy
  // start before them. The 15 seconds below leave time for repeats.
  for (Player& player : players) player.line.SetConditions({.delay = 0.075, .jitter = 0.05, .loss = 0.3});
  std::vector<int> toys;
  for (int i = 0; i < 100; ++i) {
    toys.push_back(bob.MakeToy({1, 2, 3}));
    bob.Send(toys.back(), kName, "tin");
    bob.Send(toys.back(), kShoot, 1);
  }
  Run(15);
  for (const int toy : toys) {
    EXPECT_TRUE(bob.ToyAt(toy).mineAtCreation);
    EXPECT_THAT(bob.ToyAt(toy).heard, IsEmpty());
    EXPECT_FALSE(ann.ToyAt(toy).mineAtCreation);
    EXPECT_EQ(ann.ToyAt(toy).heardBeforeStart, 2u);
    EXPECT_EQ(ann.ToyAt(toy).object->Position(), Vec3(1, 2, 3));
  }
  // A later joiner gets the buffered name, but not the shot, which was meant for those present at
  // the time.
  EXPECT_THAT(AddToRoom("Late").ToyAt(toys[0]).heard, ElementsAre("name tin"));
}

TEST_F(CallsTest, ForgedAndMalformedCallsAreDropped) {
  Meet();
  const int anns = ann.MakeToy();
  const int cats = cat.MakeToy();
  Run();

  // A tampered client declares the calls as it likes.
  constexpr RemoteCall<float, std::uint8_t> kAnyHit{"Hit", To::Others, From::Anyone};
  constexpr RemoteCall<std::uint8_t> kAnyShoot{"Shoot", To::Others, From::Anyone};
  // Only the owner may shoot, and this toy is Ann's. The calls to Cat's own toy below have the
  // right sender but a value out of range, too few or too many arguments, another kind of
  // buffering, a text that is too long, a call reserved for the master or an unknown name.
  cat.Send(anns, kAnyShoot, 0);
  cat.Send(cats, kAnyShoot, 2);
  cat.Send(cats, RemoteCall<>{"Shoot", To::Others, From::Anyone});
  cat.Send(cats, RemoteCall<bool, bool>{"Shoot", To::Others, From::Anyone}, false, false);
  cat.Send(cats, RemoteCall<bool>{"Shoot", To::OthersBuffered, From::Anyone}, false);
  cat.Send(cats, RemoteCall<arg::Text<20>>{"Name", To::OthersBuffered, From::Anyone}, "far too long");
  cat.Send(cats, RemoteCall<>{"Start", To::OthersBuffered, From::Anyone});
  cat.Send(cats, RemoteCall<>{"Unheard of", To::Others, From::Anyone});
  // Cat is player 2. Player 0 is Ann, in whose name Cat may not hit, and player 7 does not exist.
  for (const int attacker : {0, 7}) cat.Send(anns, kAnyHit, 10.f, attacker);
  for (const float damage : {-1.f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
    cat.Send(anns, kAnyHit, damage, 2);
  }
  // The one proper hit, sent last: it has to get through although all the others before it were
  // dropped.
  cat.Send(anns, kHit, 12.5f, 2);
  Run();

  EXPECT_THAT(bob.ToyAt(anns).heard, ElementsAre("hit 12.5 by 2"));
  EXPECT_THAT(bob.ToyAt(cats).heard, IsEmpty());
  EXPECT_TRUE(bob.runtime.log.Mentions("Dropped Start from actor 3"));
}

TEST_F(CallsTest, OnlyRegisteredTemplatesWithAViewAreCreated) {
  Meet();
  const auto withView = [](Object& root) { root.Add<NetView>(); };
  // Bob lacks the first template, and his version of the second builds an object without a view.
  // The count also shows that no half-made object stays behind.
  cat.runtime.Get<Templates>().Register({"Unknown", withView});
  cat.runtime.Get<Templates>().Register({"Bullet", withView});
  bob.runtime.Get<Templates>().Register({"Bullet", [](Object&) {}});
  const std::size_t before = bob.runtime.GetWorld().ObjectCount();
  cat->Create("Unknown");
  cat->Create("Bullet");
  Run();
  EXPECT_EQ(bob.runtime.GetWorld().ObjectCount(), before);
}

TEST_F(CallsTest, AMastersLastCallCountsAfterItHasGoneAlsoForALaterJoiner) {
  Meet();
  // Nothing gets through while Ann sends and disconnects, so the call can only arrive by being
  // repeated once the line works again.
  ann.line.SetConditions({.loss = 1});
  ann.Send(kScene, kStart);
  ann->Disconnect();
  ann.line.SetConditions({});
  // Cat handles the call and Ann's departure late. The call is for the master alone, so it has to
  // be judged by who was master when it was sent, not by who is now.
  cat.paused = true;
  Run(1);
  cat.paused = false;
  Player& late = AddToRoom("Late");

  EXPECT_EQ(cat->MasterActor(), 2);
  for (Player* player : {&bob, &cat, &late}) EXPECT_THAT(player->ToyAt().heard, ElementsAre("start"));
}

TEST_F(CallsTest, ARestatedValueTravelsOncePerChangeAndKeepsItsPlaceInTheOrder) {
  Meet();
  ann.Send(kScene, kStride, 0.5f, 0.f);
  ann.Send(kScene, kShoot, 0);
  for (int frame = 0; frame < 60; ++frame) {
    // The new value replaces the 0.5 that has not left yet and takes its place after the shot. The
    // other 59 repeats change nothing and are not sent.
    ann.Send(kScene, kStride, -1.f, 2.f);
    Step();
  }
  EXPECT_THAT(bob.ToyAt().heard, ElementsAre("shoot 0", "stride -1 2"));

  Run();
  // Half a second without restating counts as a break, so the same value is sent once more.
  ann.Send(kScene, kStride, -1.f, 2.f);
  Run();
  EXPECT_EQ(bob.ToyAt().heard.size(), 3u) << "after a break the value may have been changed by other means";
}

TEST_F(CallsTest, ACallRepeatedWithinASendTickTravelsOnceAndRunsAsOftenInItsPlace) {
  Meet();
  ann.MakeToy();  // player 0, whom the hits name
  const int bobs = bob.MakeToy();
  Run(1);
  const auto uploadOf = [&](int repeats) {
    const std::uint64_t before = ann.line.Total().sent;
    for (int i = 0; i < repeats; ++i) ann.Send(bobs, kHit, 2.f, 0);
    Run(1);
    return static_cast<double>(ann.line.Total().sent - before);
  };
  const double once = uploadOf(1);
  // Repeats within a tick are sent as one call with a count, so the full number costs as much as a
  // single one.
  EXPECT_NEAR(uploadOf(protocol::kMaxCallTimes), once, 2) << "only the acknowledgements may differ";
  bob.ToyAt(bobs).heard.clear();

  // The two views take turns, which must not keep the repeats for each of them from being joined.
  for (int step = 0; step < 3; ++step) {
    ann.Send(kScene, kHit, 3.f, 0);
    ann.Send(bobs, kHit, 3.f, 0);
  }
  ann.Send(kScene, kShoot, 1);
  // Same as the hits before the shot, but it must not be added to their count, or it would run
  // ahead of the shot.
  ann.Send(kScene, kHit, 3.f, 0);
  ann.Send(kScene, kHit, 4.f, 0);
  for (int step = 0; step < 40; ++step) ann.Send(bobs, kHit, 5.f, 0);
  Run();
  for (Player* player : {&bob, &cat}) {
    EXPECT_THAT(player->ToyAt().heard,
                ElementsAre("hit 3 by 0", "hit 3 by 0", "hit 3 by 0", "shoot 1", "hit 3 by 0", "hit 4 by 0"));
    const std::vector<std::string>& onBobs = player->ToyAt(bobs).heard;
    // Only counted, because Cat's toy still holds the hits from the measurements above, while
    // Bob's was cleared.
    EXPECT_EQ(std::ranges::count(onBobs, "hit 3 by 0"), 3);
    EXPECT_EQ(std::ranges::count(onBobs, "hit 5 by 0"), 40);
  }
}

}  // namespace
}  // namespace windup::test
