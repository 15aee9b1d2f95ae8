/*
 * Builds the simulated clients and drives them in lockstep with the relay. Each Player registers
 * the same templates and scenes in its own runtime, loads level 1 and turns the network signals
 * into lines of news. RealtimeTest moves the shared clock, steps the clients and then serves the
 * relay. Its helpers for connecting and joining run frames until the exchange has had time to
 * finish.
 */
#include "platform/realtime/realtime_fixture.h"

namespace windup::test {
namespace {

// Works on the current runtime, so the caller has to hold a Scope for the client it sets up.
void RegisterContent() {
  Current<Templates>().Register({"Toy", [](Object& root) {
                                   root.Add<Toy>();
                                   NetView& view = root.Add<NetView>();
                                   // The body's stream is observed first and the head's second, in
                                   // this order on all clients, as they share this function.
                                   view.Observe(root.Add<TransformStream>());
                                   view.Observe(root.Add<TransformStream>(TransformStream::Aim(root.AddChild("head"))));
                                 }});
  for (const int index : {1, 2}) {
    Current<Scenes>().Register({fmt::format("level {}", index), index, [] {
                                  Object& root = NewObject("scene toy");
                                  root.Add<Toy>();
                                  // Number 1 is the one that Player::kSceneView is made from. Both
                                  // levels use it, so a call to the scene toy needs more than the
                                  // view's number to reach the right level.
                                  root.Add<NetView>(1).Observe(root.Add<TransformStream>());
                                }});
  }
  Current<Scenes>().Load(1);
}

}  // namespace

Player::Player(const Clock& clock, MemoryRelay& relay, const std::string& name)
    : runtime(clock, {.name = name}), line(relay.ConnectAs(runtime, name)) {
  const Runtime::Scope scope(runtime);
  RegisterContent();
  // Runs a frame after the scene was loaded without letting any time pass.
  runtime.Step(0);

  Realtime& realtime = Current<Realtime>();
  realtime.SetFollowsLevel(true);
  // Player n is the first toy that actor n + 1 made.
  realtime.SetAttackerLookup(this, [&realtime](int id) { return realtime.FindView(protocol::MakeViewId(id + 1, 1)); });
  realtime.onConnected.Connect(this, [this] { news.push_back("connected"); });
  realtime.onDisconnected.Connect(this, [this](DisconnectReason reason) { news.emplace_back(Describe(reason)); });
  realtime.onRoomJoined.Connect(this, [this] { news.push_back("in room"); });
  realtime.onRoomLeft.Connect(this, [this] { news.push_back("out of room"); });
  realtime.onJoinRefused.Connect(this, [this](const std::string& why) { news.push_back(why); });
  realtime.onPlayerJoined.Connect(this, [this](const RoomMember& who) { news.push_back(who.nickname + " came"); });
  realtime.onPlayerLeft.Connect(this, [this](const RoomMember& who) { news.push_back(who.nickname + " left"); });
  realtime.onMasterChanged.Connect(this, [this] { news.push_back("new master"); });
}

Toy* Player::FindToy(int view) {
  // Asks this client's own runtime and so needs no Scope. A view that is gone, or has not arrived
  // yet, gives null.
  const NetView* found = runtime.Get<Realtime>().FindView(view);
  return found ? found->object->Get<Toy>() : nullptr;
}

void RealtimeTest::TearDown() {
  // Holds for each test on this fixture. A dropped call may be logged, but not as an error.
  for (const Player& player : players) EXPECT_EQ(player.runtime.log.ErrorCount(), 0);
}

void RealtimeTest::Step() {
  // The clock moves on for paused clients too, so they wake up late. The relay comes last: what a
  // client sends in this step is passed on after all of them have run.
  clock.Advance(kFrame);
  for (Player& player : players) {
    if (!player.paused) player.runtime.Step(kFrame);
  }
  relay.Service();
}

void RealtimeTest::Run(float seconds) {
  // Rounded, because the quotient of two floats may fall just below a whole number and cutting it
  // off would lose a frame. The default of 0.5 s gives 30 frames.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step();
}

Player& RealtimeTest::AddConnected(const std::string& name) {
  Player& player = Add(name);
  player->Connect();
  Run();
  return player;
}

Player& RealtimeTest::AddToRoom(const std::string& name) {
  Player& player = AddConnected(name);
  player->JoinRoom("room");
  Run();
  return player;
}

void RealtimeTest::Meet(const RoomOptions& options) {
  std::vector<Runtime*> runtimes;
  for (Player& player : players) runtimes.push_back(&player.runtime);
  const auto step = [this] { Step(); };
  MeetInRoom(runtimes, step, options);
  // Drops the lines about connecting and joining, so that a test sees only what happens
  // afterwards.
  for (Player& player : players) player.news.clear();
}

}  // namespace windup::test
