/*
 * Runs the client's end of the relay connection: `Service` takes in what has arrived and `Send`
 * lets out what waits. Events pass through `inbox` to the `Handle` overloads, stream records wait
 * in `heldStates`, and requests leave through `outbox`. `Connect` gets a pass and `Dial` opens the
 * connection, which counts as connected only from the `Welcome` on. A requested end, a missing
 * pass and a lost connection all lead to `EndConnection`.
 */
#include "platform/realtime/realtime.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/world/runtime.h"

namespace windup {

using namespace protocol;

namespace {

constexpr double kTickSeconds = 1.0 / Realtime::kSendRate;
constexpr double kRounding = 1e-6;
constexpr double kGoodbyeSeconds = 3;  // for the last calls to get through

// Whether the event can only be meant for a member of a room.
bool IsFromRoom(const Event& event) {
  // A kind of event not listed here counts as the room's, and `Dispatch` drops it while there is
  // no room.
  return !std::holds_alternative<event::Welcome>(event) && !std::holds_alternative<event::RoomList>(event) &&
         !std::holds_alternative<event::CreateRefused>(event) && !std::holds_alternative<event::JoinRefused>(event) &&
         !std::holds_alternative<event::RoomJoined>(event) && !std::holds_alternative<event::RoomLeft>(event);
}

}  // namespace

Realtime::Realtime(std::shared_ptr<Dialer> dialer, RelayPassSource passSource)
    : clock(Runtime::Current().clock), dialer(std::move(dialer)), passSource(std::move(passSource)) {
  Current<Scenes>().onUnloading.Connect(this, [this] {
    if (!room) ForgetPlace();
  });
}

void Realtime::Connect(std::string regionCode) {
  SetOffline(false);
  Disconnect();
  ForgetPlace();
  region = std::move(regionCode);
  // Set after `Disconnect`, which would clear it again through `EndConnection`.
  connecting = true;
  if (!dialer) return Dial(std::nullopt);
  // If a second `Connect` raises `attempt` to 2, a late pass for attempt 1 no longer matches and
  // is ignored.
  passSource(region, {this, [this, asked = ++attempt](std::optional<RelayPass> pass) {
                        if (connecting && asked == attempt) Dial(pass);
                      }});
}

void Realtime::Dial(const std::optional<RelayPass>& pass) {
  if (!pass) return EndConnection(DisconnectReason::Unreachable);
  connection = std::make_unique<RelayConnection>(dialer->Dial(pass->address), clock);
  Ask(request::Hello{.ticket = pass->ticket, .region = region});
}

void Realtime::Handle(const event::Welcome& event) {
  connecting = false;
  self.nickname = event.nickname;
  onConnected.Emit();
}

void Realtime::Disconnect() {
  if (!connection && !connecting) return;
  if (IsConnected()) {
    outbox.Add(request::Goodbye{});
    FlushOutbox();
    // `Service` keeps receiving on the old connection until it ends or its time is up, while a new
    // one may already be in use.
    closing.push_back({std::move(connection), clock.Seconds() + kGoodbyeSeconds});
  }
  // Keeps `EndConnection` from loading a level that was asked for before a wanted disconnect.
  askedLevel.reset();
  EndConnection(DisconnectReason::Requested);
}

void Realtime::EndConnection(DisconnectReason reason) {
  if (reason != DisconnectReason::Requested) Log::Info("Multiplayer: {}", Describe(reason));
  // Worked out before the clearing below. A leave that gave up a room and is still unanswered
  // counts too, as its `onRoomLeft` is still owed.
  const bool hadRoom = room || std::ranges::count(unansweredLeaves, true) > 0;
  // Whoever waits for the level is better off in it, where a missing room is dealt with, than waiting for ever.
  if (askedLevel) levelLoad = Current<Scenes>().Load(*askedLevel);
  connection.reset();
  connecting = inLobby = false;
  inbox.clear();
  outbox = {};
  unansweredLeaves.clear();
  ExitRoom();
  if (hadRoom) onRoomLeft.Emit();
  onDisconnected.Emit(reason);
}

void Realtime::SetOffline(bool on) {
  if (on == offline) return;
  if (on) Disconnect();
  // Must be read before `offline` changes, since from then on `IsMaster` is true.
  const bool takesOver = on && master != kNoActor && !IsMaster();
  offline = on;
  players.assign(on ? 1 : 0, self);
  if (takesOver) onMasterChanged.Emit();
  if (on) onConnected.Emit();
}

int Realtime::PingMs() const {
  return IsConnected() ? static_cast<int>(std::lround(connection->RoundTrip() * 1000)) : 0;
}

void Realtime::SetNickname(std::string nickname) {
  if (IsConnected()) return;
  self.nickname = std::move(nickname);
  // `players` holds a copy of `self`, so it has to be renewed.
  if (offline) players = {self};
}

void Realtime::Service() {
  std::erase_if(closing, [this](const Closing& old) {
    old.connection->Receive();
    return old.connection->Ended() || clock.Seconds() > old.deadline;
  });
  if (!connection) return;
  Receive();
  const Scenes& scenes = Current<Scenes>();
  // Tested again for each event, because a handler may start a load; the rest then wait in order.
  while (!inbox.empty() && !scenes.IsLoading()) {
    const Event event = std::move(inbox.front());
    // Removed before it is handled, as a handler that disconnects clears the inbox.
    inbox.pop_front();
    Dispatch(event);
  }
  if (scenes.IsLoading()) return;
  ApplyStates();
  // Comes last, so events received before the end are still handled. A handler may already have
  // dropped the connection.
  if (connection && connection->Ended()) EndConnection(*connection->Ended());
}

void Realtime::Receive() {
  auto [events, states] = connection->Receive();
  std::ranges::move(events, std::back_inserter(inbox));
  // A newer record replaces the one held for the view, so only the latest is kept.
  for (ViewState& state : states) heldStates[state.view] = {std::move(state.state), clock.Seconds()};
}

void Realtime::Dispatch(const Event& event) {
  if (IsFromRoom(event) && !room) return;
  std::visit([this](const auto& message) { Handle(message); }, event);
}

void Realtime::Ask(Request request) {
  outbox.Add(std::move(request));
  urgent = true;
}

void Realtime::Send() {
  if (!connection) return;
  const double now = clock.Seconds() + kRounding;
  const bool tick = now >= nextTick;
  if (tick && PlayerCount() > 1) SendStates();
  // An urgent request takes along everything that waits, but outside a tick no stream records are
  // sent and `EndTick` is not run.
  if (tick || urgent) FlushOutbox();
  if (!tick) return;
  outbox.EndTick();
  // Counting from the due time keeps the rate steady. After a delay of a whole tick or more it
  // starts afresh from the clock, so missed ticks are not made up in a burst. If a tick were 0.1 s
  // and due at 1.0, a frame at 1.03 would set 1.1, and one at 1.25 would set 1.35.
  nextTick = (now - nextTick < kTickSeconds ? nextTick : clock.Seconds()) + kTickSeconds;
}

void Realtime::FlushOutbox() {
  for (const Request& request : outbox.Take()) connection->Queue(request);
  connection->Flush();
  urgent = false;
}

}  // namespace windup
