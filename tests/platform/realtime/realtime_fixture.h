/*
 * Gives the realtime tests a room of simulated clients, a component that records calls and the
 * calls themselves. Sender and receiver use the same call constants, each of which fixes the name,
 * the arguments, the targets and who may send. A Player wraps one runtime with its line to the
 * relay, and RealtimeTest owns the clock, the relay and the players, three of which exist before a
 * test begins.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/realtime/realtime.h"
#include "platform/realtime/transform_stream.h"
#include "sim/memory_relay.h"
#include "support/world_test.h"

namespace windup::test {

constexpr RemoteCall<arg::Text<8>> kName{"Name", To::OthersBuffered, From::Owner};
// The second argument is a player number, and the sender has to be that player. Player n is actor
// n + 1, so Ann, actor 1, hits as 0.
constexpr RemoteCall<arg::Amount, arg::Attacker> kHit{"Hit", To::Others, From::Attacker};
// Meant to be sent each frame: an unchanged value does not travel again as long as the repeats go
// on.
constexpr RemoteCall<arg::Blend, arg::Blend> kStride{"Stride", To::OthersRestated, From::Owner};
// Takes 0 and 1 only. Buffered calls such as kName also reach those who join later, this one does
// not.
constexpr RemoteCall<arg::Byte<0, 1>> kShoot{"Shoot", To::Others, From::Owner};
constexpr RemoteCall<> kStart{"Start", To::OthersBuffered, From::Master};
constexpr RemoteCall<arg::Text<8>> kSay{"Say", To::All, From::Anyone};
constexpr RemoteCall<int> kAsk{"Ask", To::Master, From::Anyone};

// Writes down the calls that reach it.
struct Toy : Component {
  // The handlers have to be in place here and not in OnStart, because calls that came with the
  // creation run before the start. The view can be found although the template adds it after the
  // toy.
  void OnCreate() override {
    view = object->Get<NetView>();
    mineAtCreation = view->IsMine();
    view->On(kName, this, [this](const std::string& name) { heard.push_back("name " + name); });
    view->On(kHit, this, &Toy::Hit);
    view->On(kStride, this, [this](float x, float y) { heard.push_back(fmt::format("stride {} {}", x, y)); });
    view->On(kShoot, this, [this](int weapon) { heard.push_back(fmt::format("shoot {}", weapon)); });
    view->On(kStart, this, [this] { heard.push_back("start"); });
    view->On(kSay, this, &Toy::Say);
    // A handler may take the Caller as an extra last parameter, which is not among the call's
    // declared arguments.
    view->On(kAsk, this,
             [this](int what, const Caller& by) { heard.push_back(fmt::format("{} asks {}", by.actor, what)); });
  }
  void OnStart() override { heardBeforeStart = heard.size(); }
  void Hit(float damage, std::uint8_t attacker) { heard.push_back(fmt::format("hit {} by {}", damage, attacker)); }
  void Say(const std::string& line, const Caller& caller) { heard.push_back(caller.nickname + ": " + line); }

  NetView* view = nullptr;
  bool mineAtCreation = false;
  std::size_t heardBeforeStart = 0;
  std::vector<std::string> heard;
};

// A client whose scenes 1 and 2 each hold one toy. `player->...` acts with its runtime as the current one.
struct Player : Referable {
  static constexpr int kSceneView = protocol::MakeViewId(protocol::kRoomActor, 1);

  // The temporary returned by Player::operator-> lives until the end of the full expression, and
  // its Scope with it. A reference kept from such an expression is used later without that Scope.
  struct Access {
    Realtime* operator->() const { return &Current<Realtime>(); }
    Runtime::Scope scope;
  };

  Player(const Clock& clock, MemoryRelay& relay, const std::string& name);

  Access operator->() { return {Runtime::Scope(runtime)}; }
  // Null if there is none.
  Toy* FindToy(int view);
  // For toys that have to exist. Where a toy may be absent, FindToy gives the answer.
  Toy& ToyAt(int view = kSceneView) { return *Ref(FindToy(view)); }
  int MakeToy(Vec3 position = kZero) { return (*this)->Create("Toy", position).Get<NetView>()->Id(); }
  int Level() { return runtime.Get<Scenes>().ActiveIndex(); }

  template <class Call, class... Values>
  void Send(int view, const Call& call, const Values&... values) {
    const Runtime::Scope scope(runtime);
    // Goes through this client's own copy of the view, so the client needs the toy itself before
    // it can send to it, even when another player owns it.
    ToyAt(view).view->Send(call, values...);
  }

  // Declared before the line, whose initialiser connects this very runtime to the relay.
  Runtime runtime;
  protocol::MemoryLine& line;
  std::vector<std::string> news;  // from the signals
  // A paused client is not stepped, while the clock, the relay and the others go on.
  bool paused = false;
};

class RealtimeTest : public testing::Test {
 protected:
  static constexpr int kScene = Player::kSceneView;
  static constexpr float kFrame = 1 / 60.f;

  void TearDown() override;
  void Step();
  void Run(float seconds = 0.5f);
  Player& Add(const std::string& name) { return players.emplace_back(clock, relay, name); }
  Player& AddConnected(const std::string& name);
  Player& AddToRoom(const std::string& name);
  // Brings all players so far into "room".
  void Meet(const RoomOptions& options = {.cleanUpOnLeave = false});

  // The order of these members matters: Add, which sets up ann, bob and cat, uses the clock, the
  // relay and the list.
  VirtualClock clock;
  MemoryRelay relay{clock};
  // A deque, because adding at the end leaves the existing players where they are. The references
  // below and the signal handlers, which hold a pointer to their player, depend on that.
  std::deque<Player> players;
  Player& ann = Add("Ann");
  Player& bob = Add("Bob");
  Player& cat = Add("Cat");
};

}  // namespace windup::test
