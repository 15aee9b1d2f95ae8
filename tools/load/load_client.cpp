/*
 * Simulates one player of a relay room, driven by whoever calls Step. The constructor dials and
 * queues the greeting and the request for a room; once the room is joined, Handle creates a view,
 * and from then on each tick sends one set of calls. Hits carry their time of sending, from which
 * the receiving client works out the delay, so the clients must share one clock.
 */
#include "load/load_client.h"

#include <cmath>

#include "load/web_relay_dialer.h"
#include "protocol/relay/wire_reader.h"
#include "protocol/relay/wire_writer.h"

namespace windup::load {

using namespace protocol;

namespace {

constexpr double kTickSeconds = 1.0 / RelayConnection::kSendRate;

// The sizes are those of a hero's calls and streams. A hit's five bytes hold the time of sending.
enum CallId : std::uint16_t { kStride, kShot, kHit };
constexpr std::size_t kStrideBytes = 2;
constexpr std::size_t kStateBytes = 12;

std::unique_ptr<Dialer> DialerFor(const ClientPlan& plan) {
  if (plan.overWebSocket) return std::make_unique<WebRelayDialer>();
  return std::make_unique<EnetDialer>();
}

}  // namespace

LoadClient::LoadClient(ClientPlan clientPlan, const Clock& clock)
    : plan(std::move(clientPlan)),
      clock(clock),
      dialer(DialerFor(plan)),
      connection(dialer->Dial(plan.address), clock),
      nextTick(plan.phase * kTickSeconds) {
  connection.Queue(request::Hello{.ticket = plan.ticket, .region = std::string(kDefaultRegion)});
  connection.Queue(plan.createsRoom ? Request(request::CreateRoom{plan.room}) : request::JoinRoom{plan.room});
}

void LoadClient::Step(bool measuring, Tally& tally) {
  for (const Event& event : connection.Receive().events) Handle(event, tally);
  const double now = clock.Seconds();
  if (now < nextTick) return;
  // Jumps to the next tick after now and drops the missed ones, so a late client sends no burst
  // and keeps its phase. In units of a tick, with nextTick 10 and now 12.5, it becomes 13.
  nextTick += std::floor((now - nextTick) / kTickSeconds + 1) * kTickSeconds;
  if (IsPlaying()) {
    SendTick(measuring);
    // Adds one per tick although three calls go out, as only the hit is timed at the other end.
    tally.callsSent += measuring;
  }
  // Also needed before the player is in a room, since the requests to enter it wait in the same
  // queue.
  connection.Flush();
}

void LoadClient::Handle(const Event& event, Tally& tally) {
  if (std::holds_alternative<event::JoinRefused>(event)) {
    // The new attempt leaves with a later Flush, so the ticks limit how often a client asks.
    connection.Queue(request::JoinRoom{plan.room});  // its creator was slower
  } else if (const auto* joined = std::get_if<event::RoomJoined>(&event)) {
    // A view other than 0 is also what makes IsPlaying true.
    view = MakeViewId(joined->actor, joined->lastViewSerial + 1);
    connection.Queue(request::Create{{.view = view}});
  } else if (const auto* called = std::get_if<event::Called>(&event); called && called->body.id == kHit) {
    WireReader reader(called->body.arguments);
    // Unsigned subtraction survives the wrap of the counter: sent at 4294967290 and received at 4,
    // it gives 10 microseconds.
    const std::uint32_t delay = Microseconds() - reader.Read<std::uint32_t>();
    // The sender's flag decides, not the receiver's state, so a hit that arrives after the
    // measurement still counts.
    if (reader.Read<bool>()) tally.delays.push_back(static_cast<float>(delay) / 1e6f);
  }
}

void LoadClient::SendTick(bool measuring) {
  connection.Queue(request::Call{.body = {view, kStride, Bytes(kStrideBytes)}});
  connection.Queue(request::Call{.body = {view, kShot, {}}});
  connection.Queue(request::Call{.body = {view, kHit, Encode(Microseconds(), measuring)}});
  connection.Queue(ViewState{view, Bytes(kStateBytes)});
}

std::uint32_t LoadClient::Microseconds() const {
  // Goes through 64 bits because converting a double that is too large for 32 bits is undefined;
  // the second cast just keeps the low bits.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(clock.Seconds() * 1e6));
}

}  // namespace windup::load
