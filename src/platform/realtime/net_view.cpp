/*
 * Carries a view's remote calls and stream records between local code and the room. `Post` checks
 * the sender's right, then queues the call in the outbox or, outside a room, gives it straight to
 * `Receive`. `Receive` runs the bindings, and each passes through `Admit` before its handler, so
 * sender and receiver apply the same `MaySend`. `WriteState` and `ReadState` walk the observed
 * streams in order, and a record's position alone tells its stream.
 */
#include "platform/realtime/net_view.h"

#include <stdexcept>

#include "platform/realtime/realtime.h"
#include "platform/world/runtime.h"

namespace windup {

using protocol::CallStamp;
using protocol::CallTarget;

namespace {

// A record can be lost on either side of the relay, and no newer one makes up for the last.
constexpr int kCopiesOfLastState = 5;

CallTarget TargetOf(To to) {
  switch (to) {
    case To::OthersBuffered: return CallTarget::OthersBuffered;
    case To::Master: return CallTarget::Master;
    case To::All: return CallTarget::All;
    default: return CallTarget::Others;
  }
}

}  // namespace

NetView::NetView() : realtime(Current<Realtime>()) {}

NetView::NetView(int numberInScene) : NetView() {
  if (numberInScene < 1 || numberInScene > protocol::kMaxSceneViews) {
    throw std::out_of_range(fmt::format("a view of the scene cannot have the number {}", numberInScene));
  }
  id = protocol::MakeViewId(protocol::kRoomActor, numberInScene);
}

void NetView::OnCreate() {
  if (id != 0 && protocol::ViewCreator(id) == protocol::kRoomActor) {
    // The later of two views with one number takes the entry, which is why `OnDestroy` erases it
    // only if it still points to the view being destroyed.
    if (realtime.FindView(id)) Log::Error("Two views of the scene have the number {}", protocol::ViewSerial(id));
    realtime.views[id] = this;
  }
}

void NetView::OnDestroy() {
  if (realtime.FindView(id) == this) realtime.views.erase(id);
}

int NetView::Owner() const {
  return realtime.offline || owner == protocol::kRoomActor ? realtime.MasterActor() : owner;
}

bool NetView::IsMine() const { return Owner() == realtime.self.actor; }

void NetView::Bind(Binding binding) {
  for (const Binding& other : bindings) {
    // One call may be bound several times. Two names with one id may not, because a call's body
    // carries only the id.
    if (other.rules.id != binding.rules.id || other.rules.name == binding.rules.name) continue;
    throw std::logic_error(fmt::format("{} and {} have the same id: rename one", other.rules.name, binding.rules.name));
  }
  bindings.push_back(std::move(binding));
}

bool NetView::HasAudience(To to) const {
  switch (to) {
    case To::All: return true;
    // Outside a room the call can only run here, so it has an audience only if this client is the
    // master.
    case To::Master: return realtime.InRoom() || realtime.IsMaster();
    case To::OthersBuffered: return realtime.InRoom();
    default: return realtime.PlayerCount() > 1;
  }
}

void NetView::Post(const CallRules& rules, protocol::Bytes arguments, int attacker) {
  const CallTarget target = TargetOf(rules.to);
  const CallStamp stamp(realtime.self.actor, realtime.IsMaster(), IsMine(), target);
  if (!MaySend(rules, stamp, attacker)) return Log::Info("Did not send {}: it is not this client's call", rules.name);
  protocol::request::Call call{target, {id, rules.id, std::move(arguments)}};
  // Here the handlers run inside `Send`, before it returns, and not at a later tick.
  if (!realtime.InRoom()) return Receive(stamp, call.body);
  rules.to == To::OthersRestated ? realtime.outbox.Restate(std::move(call)) : realtime.outbox.AddCall(std::move(call));
}

void NetView::Receive(CallStamp stamp, const protocol::CallBody& body) {
  // Equal calls that the outbox merged arrive as one body: three hits come with `times` 3 and run
  // three times. The first run that finds no binding ends the loop, so the log gets one line.
  for (int time = 0; time < body.times; ++time) {
    if (!RunBindings(stamp, body)) {
      return Log::Info("Dropped call {} from actor {}: {} has no such call", body.id, stamp.Sender(), object->name);
    }
  }
}

bool NetView::RunBindings(CallStamp stamp, const protocol::CallBody& body) {
  bool bound = false;
  // Goes by index and reads the size anew, since a handler that binds more can move the vector's
  // storage. A binding added for the same id during the loop still runs in it.
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    if (bindings[i].rules.id != body.id || !bindings[i].receiver) continue;
    // Set before the run, so a call that `Admit` then drops still counts as bound and is not
    // reported as unknown.
    bound = true;
    const Binding binding = bindings[i];  // a handler may bind more
    Guarded("remote call", [&] { binding.run({stamp, body.arguments}); });
  }
  return bound;
}

std::optional<Caller> NetView::Admit(const CallRules& rules, CallStamp stamp, std::optional<int> attacker) const {
  // The target in the stamp must be the one the call was declared with; a call declared for the
  // master but sent to all is dropped.
  if (!attacker || stamp.Target() != TargetOf(rules.to)) {
    Log::Info("Dropped {} from actor {}: malformed", rules.name, stamp.Sender());
    return std::nullopt;
  }
  if (!MaySend(rules, stamp, *attacker)) {
    Log::Info("Dropped {} from actor {}: not its call", rules.name, stamp.Sender());
    return std::nullopt;
  }
  const RoomMember* sender = realtime.FindPlayer(stamp.Sender());
  return Caller{stamp.Sender(), sender ? sender->nickname : ""};
}

bool NetView::MaySend(const CallRules& rules, CallStamp stamp, int attacker) const {
  switch (rules.from) {
    case From::Anyone: return true;
    case From::Owner: return stamp.FromOwner();
    case From::Master: return stamp.FromMaster();
    case From::OwnerOrMaster: return stamp.FromOwner() || stamp.FromMaster();
    case From::Attacker: break;
  }
  // Without a living lookup owner, or with no view for the id, the answer is no.
  const NetView* view = realtime.attackerLookupOwner ? realtime.attackerLookup(attacker) : nullptr;
  return view && view->Owner() == stamp.Sender();
}

// A state holds one record for each observed stream, empty for a stream that is switched off.
std::optional<protocol::Bytes> NetView::WriteState() {
  if (observed.empty()) return std::nullopt;
  protocol::Bytes state;
  for (const Ref<StateStream>& stream : observed) {
    protocol::Bytes bytes;
    protocol::WireWriter writer(bytes);
    StateRecord record(writer);
    if (stream && stream->IsLive()) Guarded("state stream", [&] { stream->SerializeState(record); });
    // Written even when empty, so that the streams after it keep their positions.
    protocol::WireWriter{state}(protocol::AtMost(protocol::kMaxStateBytes, bytes));
  }
  // A changed state goes out on five calls in a row, the first included; after that nothing is
  // returned until it changes again.
  if (state != lastState) {
    lastState = state;
    timesSent = 0;
    if (state.size() > protocol::kMaxStateBytes) {
      Log::Error("The streams of {} write too much", object->name);
      // Counts the oversized state as fully sent, so it never leaves, and the error is logged
      // again only when the state changes.
      timesSent = kCopiesOfLastState;
    }
  }
  if (timesSent == kCopiesOfLastState) return std::nullopt;
  ++timesSent;
  return state;
}

void NetView::ReadState(protocol::ByteSpan state) {
  protocol::WireReader records(state);
  // Walks a copy, because a stream's code may change `observed` meanwhile.
  for (const Ref<StateStream>& stream : std::vector(observed)) {
    // Taken even for a stream that is gone or off here, or the next stream would read the wrong
    // record.
    const protocol::ByteSpan bytes = records.Take(records.Read<std::uint64_t>());
    protocol::WireReader reader(bytes);
    StateRecord record(reader);
    if (!bytes.empty() && stream && stream->IsLive()) Guarded("state stream", [&] { stream->SerializeState(record); });
  }
}

}  // namespace windup
