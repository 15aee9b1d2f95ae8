#pragma once

#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/realtime/remote_call.h"
#include "platform/realtime/state_stream.h"
#include "platform/world/component.h"

namespace windup {

class Realtime;

// Gives an object an identity in the room, an owner, remote calls and state streams. A template for `Realtime::Create`
// has one on its root: `Add<NetView>()`. An object of the scene has a number of its own, the same on every client:
// `Add<NetView>(3)`. Either way the id and the owner are known before any creation hook runs.
class NetView final : public Component {
 public:
  NetView();
  // 1 to protocol::kMaxSceneViews.
  explicit NetView(int numberInScene);

  int Id() const { return id; }
  // The actor number of the client that decides for it: the master client's for a view of the scene or of a leaver.
  int Owner() const;
  bool IsMine() const;

  // Binds a call, in `OnCreate` (calls can arrive before `OnStart`), for as long as `receiver` lives. The handler is a
  // member function of the receiver or a lambda. It takes the call's values, and may take a `const Caller&` after them.
  template <class... Args, class Receiver, class Handler>
  void On(const RemoteCall<Args...>& call, Receiver* receiver, Handler handler);

  // Leaves with the next send tick. A call to the others costs next to nothing while there are none.
  template <class... Args>
  void Send(const RemoteCall<Args...>& call, const arg::ValueOf<Args>&... values) {
    if (HasAudience(call.to)) Post(call, call.Encode(values...), call.AttackerIn(values...));
  }

  // Every copy must observe the same streams in the same order.
  void Observe(StateStream& stream) { observed.emplace_back(stream); }
  void ClearObserved() { observed.clear(); }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class Realtime;

  struct Arrival {
    protocol::CallStamp stamp;
    protocol::ByteSpan arguments;
  };

  struct Binding {
    CallRules rules;
    Ref<const Referable> receiver;
    std::function<void(const Arrival&)> run;
  };

  void Bind(Binding binding);
  bool HasAudience(To to) const;
  void Post(const CallRules& rules, protocol::Bytes arguments, int attacker);
  void Receive(protocol::CallStamp stamp, const protocol::CallBody& body);
  // Whether any binding took it.
  bool RunBindings(protocol::CallStamp stamp, const protocol::CallBody& body);
  // Who sent it; nothing, and a log line, when the call is to be dropped. Unsound arguments have no attacker.
  std::optional<Caller> Admit(const CallRules& rules, protocol::CallStamp stamp, std::optional<int> attacker) const;
  bool MaySend(const CallRules& rules, protocol::CallStamp stamp, int attacker) const;

  // Nothing when the others need no record.
  std::optional<protocol::Bytes> WriteState();
  void ReadState(protocol::ByteSpan state);

  Realtime& realtime;
  int id = 0;
  int owner = protocol::kRoomActor;
  std::vector<Binding> bindings;
  std::vector<Ref<StateStream>> observed;
  protocol::Bytes lastState;
  int timesSent = 0;  // of lastState
};

template <class... Args, class Receiver, class Handler>
void NetView::On(const RemoteCall<Args...>& call, Receiver* receiver, Handler handler) {
  const auto invoke = [=](const Caller& caller, const arg::ValueOf<Args>&... values) {
    if constexpr (std::is_invocable_v<Handler, Receiver*, arg::ValueOf<Args>..., const Caller&>) {
      std::invoke(handler, receiver, values..., caller);
    } else if constexpr (std::is_member_function_pointer_v<Handler>) {
      std::invoke(handler, receiver, values...);
    } else if constexpr (std::is_invocable_v<Handler, arg::ValueOf<Args>..., const Caller&>) {
      handler(values..., caller);
    } else {
      handler(values...);
    }
  };
  Bind({call, receiver, [this, call, invoke](const Arrival& arrival) {
          const auto values = call.Decode(arrival.arguments);
          const auto attacker = values ? std::optional(std::apply(call.AttackerIn, *values)) : std::nullopt;
          const auto caller = Admit(call, arrival.stamp, attacker);
          if (caller) std::apply([&](const auto&... each) { invoke(*caller, each...); }, *values);
        }});
}

}  // namespace windup
