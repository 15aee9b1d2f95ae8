#include "platform/web/web_socket_transport.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/websocket.h>

#include <utility>

#include "platform/world/log.h"
#include "protocol/relay/web_relay.h"

namespace windup {
namespace {

using protocol::DisconnectReason;
using Kind = protocol::TransportEvent::Kind;

constexpr double kMillisecondsPerSecond = 1000;
constexpr unsigned long long kMaxWaitingBytes = 256 << 10;  // as the desktop's transport allows
// Milliseconds; a hidden page's timers run at most once a second.
constexpr double kWatchInterval = 1000;
constexpr double kEchoInterval = 1000;  // milliseconds
constexpr double kEchoWeight = 0.25;    // of each new echo's time in the round trip

// An estimate of what a message of `size` bytes costs on the wire: IPv4, TCP with its timestamps, TLS's record, and
// the frame's head, which a client masks.
std::uint64_t WireBytes(std::size_t size, bool secure, bool masked) {
  constexpr std::size_t kIpAndTcp = 20 + 32;
  constexpr std::size_t kTlsRecord = 22;
  constexpr std::size_t kLongestShortFrame = 125;
  const std::size_t frame = (size <= kLongestShortFrame ? 2 : 4) + (masked ? 4 : 0);
  return size + kIpAndTcp + (secure ? kTlsRecord : 0) + frame;
}

}  // namespace

// The browser calls these between frames, with the transport that the socket was opened for.
struct WebSocketTransport::Callbacks {
  static void Open(void* transport) { static_cast<WebSocketTransport*>(transport)->Open(); }

  static EM_BOOL Opened(int, const EmscriptenWebSocketOpenEvent*, void* transport) {
    static_cast<WebSocketTransport*>(transport)->Opened();
    return EM_TRUE;
  }

  static EM_BOOL Message(int, const EmscriptenWebSocketMessageEvent* event, void* transport) {
    static_cast<WebSocketTransport*>(transport)->Received(event->data, event->numBytes, event->isText);
    return EM_TRUE;
  }

  static EM_BOOL Close(int, const EmscriptenWebSocketCloseEvent* event, void* transport) {
    static_cast<WebSocketTransport*>(transport)->Closed(protocol::ReasonOfCloseCode(event->code));
    return EM_TRUE;
  }

  // A close event follows, but may say no more than that the connection broke.
  static EM_BOOL Error(int, const EmscriptenWebSocketErrorEvent*, void* transport) {
    static_cast<WebSocketTransport*>(transport)->Closed(DisconnectReason::Lost);
    return EM_TRUE;
  }

  static void Watch(void* transport) { static_cast<WebSocketTransport*>(transport)->GiveUpIfUnpolled(); }
};

WebSocketTransport::WebSocketTransport(const std::optional<std::string>& url, bool secure,
                                       std::shared_ptr<protocol::Traffic> traffic)
    : url(url.value_or("")),
      secure(secure),
      dialledAt(emscripten_get_now()),
      polledAt(dialledAt),
      traffic(std::move(traffic)) {
  if (!url || !emscripten_websocket_is_supported()) {
    CannotOpen();
    return;
  }
  opening = emscripten_set_timeout(Callbacks::Open, 0, this);
  watch = emscripten_set_interval(Callbacks::Watch, kWatchInterval, this);
}

WebSocketTransport::~WebSocketTransport() { Close(DisconnectReason::ShuttingDown); }

std::vector<protocol::TransportEvent> WebSocketTransport::Poll(double) {
  GiveUpIfUnpolled();
  polledAt = emscripten_get_now();
  SendEchoWhenDue();
  const double waited = (polledAt - dialledAt) / kMillisecondsPerSecond;
  if (state == State::Dialling && waited >= protocol::kDialTimeout) {
    Close(DisconnectReason::Requested);
    events.push_back({Kind::Disconnected, 0, {}, DisconnectReason::Unreachable});
  }
  return std::exchange(events, {});
}

void WebSocketTransport::Send(protocol::PeerId peer, protocol::ByteSpan packet) {
  if (peer != kRelay || state != State::Open || packet.size() > protocol::kMaxPacketBytes) return;
  // Like a datagram, a packet that cannot leave soon is lost rather than queued without end.
  unsigned long long waiting = 0;
  emscripten_websocket_get_buffered_amount(socket, &waiting);
  if (waiting > kMaxWaitingBytes) return;
  // The browser copies the bytes before it returns.
  emscripten_websocket_send_binary(socket, const_cast<std::uint8_t*>(packet.data()),
                                   static_cast<std::uint32_t>(packet.size()));
  traffic->sent += WireBytes(packet.size(), secure, true);
}

void WebSocketTransport::Disconnect(protocol::PeerId peer, DisconnectReason reason) {
  if (peer == kRelay) Close(reason);
}

double WebSocketTransport::RoundTrip(protocol::PeerId peer) const { return peer == kRelay ? roundTrip : 0; }

// Once the frame that dialled is over, so that the time of its work is not taken for the network's.
void WebSocketTransport::Open() {
  opening = 0;
  EmscriptenWebSocketCreateAttributes attributes;
  emscripten_websocket_init_create_attributes(&attributes);
  attributes.url = url.c_str();
  attributes.createOnMainThread = EM_TRUE;
  socket = emscripten_websocket_new(&attributes);
  if (socket <= 0) return CannotOpen();
  handshakeFrom = emscripten_get_now();
  emscripten_websocket_set_onopen_callback(socket, this, Callbacks::Opened);
  emscripten_websocket_set_onmessage_callback(socket, this, Callbacks::Message);
  emscripten_websocket_set_onclose_callback(socket, this, Callbacks::Close);
  emscripten_websocket_set_onerror_callback(socket, this, Callbacks::Error);
}

void WebSocketTransport::CannotOpen() {
  Log::Info("Cannot open a WebSocket to {}", url.empty() ? "a relay address that is not understood" : url);
  Closed(DisconnectReason::Unreachable);
}

void WebSocketTransport::Opened() {
  if (state != State::Dialling) return;
  state = State::Open;
  roundTrip = (emscripten_get_now() - handshakeFrom) / kMillisecondsPerSecond / 2;
  events.push_back({Kind::Connected, kRelay});
}

void WebSocketTransport::SendEchoWhenDue() {
  if (state != State::Open || echoSentAt || polledAt < echoDueAt) return;
  std::uint8_t nothing = 0;
  emscripten_websocket_send_binary(socket, &nothing, 0);
  traffic->sent += WireBytes(0, secure, true);
  echoSentAt = polledAt;
  echoDueAt = polledAt + kEchoInterval;
}

void WebSocketTransport::EchoReturned() {
  if (!echoSentAt) return;
  const double took = (emscripten_get_now() - *std::exchange(echoSentAt, std::nullopt)) / kMillisecondsPerSecond;
  roundTrip = echoed ? roundTrip + kEchoWeight * (took - roundTrip) : took;
  echoed = true;
}

void WebSocketTransport::Received(const std::uint8_t* data, std::size_t size, bool isText) {
  if (state != State::Open) return;
  traffic->received += WireBytes(size, secure, false);
  if (!isText && size == 0) return EchoReturned();
  if (isText || size > protocol::kMaxPacketBytes) {
    Log::Info("The relay sent a {} message of {} bytes, which is dropped", isText ? "text" : "binary", size);
    return;
  }
  events.push_back({Kind::Received, kRelay, protocol::Bytes(data, data + size)});
}

// What the other side or the browser ended. A dial that never opened could not reach the relay, whatever the reason.
void WebSocketTransport::Closed(DisconnectReason reason) {
  if (state == State::Closed) return;
  const bool wasOpen = state == State::Open;
  Close(DisconnectReason::Lost);
  events.push_back(wasOpen ? protocol::TransportEvent{Kind::Disconnected, kRelay, {}, reason}
                           : protocol::TransportEvent{Kind::Disconnected, 0, {}, DisconnectReason::Unreachable});
}

// Tells the relay why, and hears no more of the socket.
void WebSocketTransport::Close(DisconnectReason reason) {
  state = State::Closed;
  if (opening) emscripten_clear_timeout(std::exchange(opening, 0));
  if (watch) emscripten_clear_interval(std::exchange(watch, 0));
  if (socket <= 0) return;
  emscripten_websocket_close(socket, protocol::CloseCodeOf(reason), nullptr);
  emscripten_websocket_delete(socket);
  socket = 0;
}

void WebSocketTransport::GiveUpIfUnpolled() {
  const double unpolled = (emscripten_get_now() - polledAt) / kMillisecondsPerSecond;
  if (state != State::Open || unpolled < protocol::kLinkTimeout) return;
  Log::Info("The game did not hear the relay for {:.0f} s, as while its page was put away; the connection is given up",
            unpolled);
  Closed(DisconnectReason::Lost);
}

}  // namespace windup
