/*
 * Runs a browser's connection as a chain of asynchronous steps: TLS if used, the HTTP upgrade,
 * then reading, writing and pinging side by side. The board learns of the channel once the upgrade
 * is accepted, gets each whole message, and is told of the end. Send and Close may come from
 * another thread and are posted to the socket's executor, where the rest of the state is used.
 * Proceed is the one place that starts a write or a close, so whatever may unblock one must call
 * it. Before acceptance, a failed step simply starts no other, and the channel goes with its last
 * reference.
 */
#include "server/relay/web/web_channel.h"

#include <utility>

namespace windup::server {
namespace {

using namespace std::chrono_literals;
using protocol::DisconnectReason;

// Silence of between half of this and all of it ends a connection, as one of kLinkTimeout or somewhat more ends UDP's.
constexpr auto kIdleTime = std::chrono::seconds(2 * static_cast<int>(protocol::kLinkTimeout));
constexpr auto kPingInterval = 1s;  // also the rate at which the round trip is measured
constexpr std::size_t kMaxUpgradeBytes = 8 * 1024;
constexpr std::size_t kMaxWaitingBytes = 1 << 20;  // sent and not yet taken, as by a peer that has stopped reading
constexpr double kRoundTripSmoothing = 0.125;
constexpr char kServerName[] = "Windup";

// What a message of `size` bytes costs beyond them: IPv4, TCP with its timestamps, TLS's record, and the frame's own.
std::size_t HeaderBytes(std::size_t size, bool secure, bool masked) {
  constexpr std::size_t kIpAndTcp = 20 + 32;
  constexpr std::size_t kTlsRecord = 22;
  // Lengths from 126 need two more bytes, and a client's frames carry a four-byte mask. A masked
  // message of 100 bytes over TLS thus costs 52 + 22 + 6 = 80 more.
  const std::size_t frame = (size < 126 ? 2 : 4) + (masked ? 4 : 0);
  return kIpAndTcp + (secure ? kTlsRecord : 0) + frame;
}

}  // namespace

template <class Stream>
void WebChannel<Stream>::Start() {
  // Set once for both the TLS handshake and the reading of the request, which have to fit into it
  // together.
  beast::get_lowest_layer(socket).expires_after(limits.handshakeTime);
  if constexpr (kSecure) {
    socket.next_layer().async_handshake(asio::ssl::stream_base::server, Then(&WebChannel::OnTlsHandshake));
  } else {
    ReadUpgrade();
  }
}

template <class Stream>
void WebChannel<Stream>::OnTlsHandshake(beast::error_code error) {
  if (!error) ReadUpgrade();
}

template <class Stream>
void WebChannel<Stream>::ReadUpgrade() {
  upgrade.emplace();
  upgrade->header_limit(kMaxUpgradeBytes);
  http::async_read(socket.next_layer(), upgradeBytes, *upgrade, Then(&WebChannel::OnUpgradeRead));
}

template <class Stream>
void WebChannel<Stream>::OnUpgradeRead(beast::error_code error, std::size_t) {
  if (error) return;
  if (upgrade->get().target() != protocol::kWebRelayPath) return Refuse(http::status::not_found);
  // The websocket stream has timeouts of its own, set next, and the TCP stream's timer would
  // interfere with them.
  beast::get_lowest_layer(socket).expires_never();
  socket.set_option(websocket::stream_base::timeout{limits.handshakeTime, kIdleTime, true});
  socket.read_message_max(protocol::kMaxPacketBytes);
  socket.binary(true);
  socket.set_option(websocket::stream_base::decorator(
      [](websocket::response_type& answer) { answer.set(http::field::server, kServerName); }));
  // A plain pointer is enough, as the socket is a member. A shared one stored in it would keep the
  // channel alive for ever.
  socket.control_callback([this](websocket::frame_type kind, beast::string_view payload) { OnPong(kind, payload); });
  // A request that is no upgrade gets its answer, 400, from here.
  socket.async_accept(upgrade->get(), Then(&WebChannel::OnAccepted));
}

template <class Stream>
void WebChannel<Stream>::Refuse(http::status status) {
  auto answer = std::make_shared<http::response<http::empty_body>>(status, upgrade->get().version());
  answer->keep_alive(false);
  answer->prepare_payload();
  // The write only refers to the answer, so the handler holds it until the write is done.
  http::async_write(socket.next_layer(), *answer,
                    [self = this->shared_from_this(), answer](beast::error_code, std::size_t) {});
}

template <class Stream>
void WebChannel<Stream>::OnAccepted(beast::error_code error) {
  if (error) return;
  // The id must be known before reading starts, since OnRead delivers under it.
  peer = board->Admit(this->shared_from_this());
  Read();
  SchedulePing();
}

template <class Stream>
void WebChannel<Stream>::Read() {
  // Room for a byte more than a packet, which the stream's limit never lets in.
  const std::size_t room = protocol::kMaxPacketBytes + 1 - incoming.size();
  // Reading in parts shows when a message has begun, so that a slow one can be timed.
  socket.async_read_some(incoming.prepare(room), Then(&WebChannel::OnRead));
}

template <class Stream>
void WebChannel<Stream>::OnRead(beast::error_code error, std::size_t size) {
  if (error) return Abort();
  incoming.commit(size);
  // No further read is started after this, so nothing more is delivered from the peer.
  if (socket.got_text()) return Expel(DisconnectReason::BadMessage);
  if (!socket.is_message_done()) {
    WatchMessage();
    return Read();
  }
  // The timer keeps running; OnMessageDeadline sees from this that there is nothing to end.
  partSince.reset();
  const auto* bytes = static_cast<const std::uint8_t*>(incoming.data().data());
  board->CountReceived(incoming.size() + HeaderBytes(incoming.size(), kSecure, true));
  if (incoming.size() == 0) {
    Queue({});  // the echo
  } else {
    board->Deliver(peer, protocol::Bytes(bytes, bytes + incoming.size()));
  }
  incoming.clear();
  Read();
}

template <class Stream>
void WebChannel<Stream>::WatchMessage() {
  // The time runs from the first part, and later parts do not extend it.
  if (partSince) return;
  partSince = Clock::now();
  messageDeadline.expires_after(limits.messageTime);
  messageDeadline.async_wait(Then(&WebChannel::OnMessageDeadline));
}

template <class Stream>
void WebChannel<Stream>::OnMessageDeadline(beast::error_code error) {
  // A wait that has already expired can no longer be cancelled, so its handler may run when
  // another message has just begun. Comparing with that message's own start keeps it from being
  // ended early.
  if (!error && partSince && Clock::now() - *partSince >= limits.messageTime) Expel(DisconnectReason::Lost);
}

template <class Stream>
void WebChannel<Stream>::Send(protocol::Bytes packet) {
  asio::post(socket.get_executor(), [self = this->shared_from_this(), packet = std::move(packet)]() mutable {
    self->Queue(std::move(packet));
  });
}

template <class Stream>
void WebChannel<Stream>::Close(DisconnectReason reason) {
  asio::post(socket.get_executor(), [self = this->shared_from_this(), reason] {
    // The first reason holds. Packets queued before are still written, because Proceed empties the
    // outbox first.
    self->closeWanted = self->closeWanted.value_or(reason);
    self->Proceed();
  });
}

template <class Stream>
void WebChannel<Stream>::Queue(protocol::Bytes packet) {
  if (closeWanted || closing) return;
  waitingBytes += packet.size();
  // The count includes the packet being written, which stays in the outbox until OnWritten.
  if (waitingBytes > kMaxWaitingBytes) return Abort();
  outbox.push_back(std::move(packet));
  Proceed();
}

template <class Stream>
void WebChannel<Stream>::OnWritten(beast::error_code error, std::size_t size) {
  writing = false;
  if (error) return Abort();
  board->CountSent(size + HeaderBytes(size, kSecure, false));
  waitingBytes -= outbox.front().size();
  outbox.pop_front();
  Proceed();
}

template <class Stream>
void WebChannel<Stream>::SchedulePing() {
  pingTimer.expires_after(kPingInterval);
  pingTimer.async_wait(Then(&WebChannel::OnPingDue));
}

template <class Stream>
void WebChannel<Stream>::OnPingDue(beast::error_code error) {
  if (error || closing) return;
  SchedulePing();
  // One ping at a time, and none once a close is wanted, as the close waits for the ping to
  // finish.
  if (pinging || closeWanted) return;
  pinging = true;
  // The number in the payload tells this ping's answer from a late one to an earlier ping, or from
  // a pong that nobody asked for.
  awaitedPong = {std::to_string(++pings), Clock::now()};
  socket.async_ping(websocket::ping_data(awaitedPong->first.c_str()), Then(&WebChannel::OnPinged));
}

template <class Stream>
void WebChannel<Stream>::OnPinged(beast::error_code error) {
  pinging = false;
  if (error) return Abort();
  Proceed();
}

template <class Stream>
void WebChannel<Stream>::OnPong(websocket::frame_type kind, beast::string_view payload) {
  if (kind != websocket::frame_type::pong || !awaitedPong || payload != awaitedPong->first) return;
  const double sample = std::chrono::duration<double>(Clock::now() - awaitedPong->second).count();
  const double before = roundTrip.load();
  // Zero means that nothing has been measured, so the first sample is taken whole. Later ones move
  // the value by an eighth of the difference: from 0.080, a sample of 0.160 gives 0.090.
  roundTrip = before == 0 ? sample : before + (sample - before) * kRoundTripSmoothing;
  awaitedPong.reset();
}

template <class Stream>
void WebChannel<Stream>::Proceed() {
  if (closing || writing) return;
  if (!outbox.empty()) {
    writing = true;
    // The buffer only points into the front packet. Adding to the back of a deque leaves that
    // packet in place, and it is removed after the write.
    socket.async_write(asio::buffer(outbox.front()), Then(&WebChannel::OnWritten));
  } else if (closeWanted && !pinging) {
    closing = true;
    socket.async_close(websocket::close_reason(protocol::CloseCodeOf(*closeWanted)), Then(&WebChannel::OnClosed));
  }
}

template <class Stream>
void WebChannel<Stream>::OnClosed(beast::error_code) {
  Abort();
}

template <class Stream>
void WebChannel<Stream>::Expel(DisconnectReason reason) {
  // The relay hears of the loss now rather than after the closing handshake. The later call from
  // Abort finds no entry and does nothing.
  board->Lose(peer);
  // What is being written stays until it is.
  outbox.erase(outbox.begin() + (writing ? 1 : 0), outbox.end());
  // Counted anew to match what is left: the packet being written, or nothing.
  waitingBytes = writing ? outbox.front().size() : 0;
  closeWanted = closeWanted.value_or(reason);
  Proceed();
}

template <class Stream>
void WebChannel<Stream>::Abort() {
  closing = true;
  pingTimer.cancel();
  messageDeadline.cancel();
  beast::error_code ignored;
  // Closing makes the pending operations fail, and their handlers may call Abort again, so each
  // step here has to bear repeating.
  beast::get_lowest_layer(socket).socket().close(ignored);
  // The place is free before the relay hears of the loss, so that a peer may come straight back.
  Release();
  if (peer) board->Lose(peer);
}

template <class Stream>
void WebChannel<Stream>::Release() {
  // Both Abort and the destructor come here, and the exchange lets only the first of them lower
  // the count.
  if (std::exchange(counted, false)) --board->open;
}

// The member functions are defined in this source alone, so both kinds of stream that the header
// declares extern must be instantiated here.
template class WebChannel<PlainStream>;
template class WebChannel<SecureStream>;

}  // namespace windup::server
