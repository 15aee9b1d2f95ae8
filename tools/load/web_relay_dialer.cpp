/*
 * Provides a relay transport over a WebSocket, plain or under TLS, without a thread of its own.
 * The constructor starts a chain of connecting, securing and upgrading, in which each handler
 * starts the next step; after that Read and Write keep themselves going. Handlers run only while
 * Poll, Flush or Disconnect drives `io`, so they need no locks as long as one thread uses the
 * transport. What happens is queued in `events` until Poll hands it over.
 */
#include "load/web_relay_dialer.h"

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <optional>

#include "protocol/backend/server_address.h"
#include "protocol/relay/web_relay.h"

namespace windup::load {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using namespace protocol;

constexpr PeerId kRelay = 1;
// Added to each message's own size, so one of 100 bytes counts as 158. Handshakes and control
// frames are not counted.
constexpr std::size_t kHeaderBytes = 52 + 6;  // IPv4, TCP with timestamps, a short frame's head and mask

// The parts that differ between ws and wss: the stream and the steps before the upgrade.
struct PlainWire {
  using Stream = beast::tcp_stream;
  explicit PlainWire(asio::io_context& io) : socket(io) {}
  template <class Then>
  void Secure(Then then) {
    // There is nothing to secure, so the chain goes on at once.
    then(beast::error_code());
  }
  websocket::stream<Stream> socket;
};

struct SecureWire {
  using Stream = beast::ssl_stream<beast::tcp_stream>;
  explicit SecureWire(asio::io_context& io) : context(asio::ssl::context::tls_client), socket(io, context) {}
  template <class Then>
  void Secure(Then then) {
    socket.next_layer().async_handshake(asio::ssl::stream_base::client, then);
  }
  // Must stay ahead of `socket`, which is constructed from it.
  asio::ssl::context context;
  websocket::stream<Stream> socket;
};

template <class Wire>
class WebRelayClient final : public Transport {
 public:
  // The host must be a literal IPv4 address, as no name is looked up. A bad address does not throw
  // but turns up as an event in the next Poll.
  WebRelayClient(const std::string& address, std::shared_ptr<Traffic> traffic) : wire(io), traffic(std::move(traffic)) {
    const auto place = HostAndPort::Parse(address);
    beast::error_code error;
    const auto host = place ? asio::ip::make_address_v4(place->host, error) : asio::ip::address_v4();
    if (!place || error) {
      events.push_back({TransportEvent::Kind::Disconnected, 0, {}, DisconnectReason::Unreachable});
      return;
    }
    beast::get_lowest_layer(wire.socket)
        .async_connect(
            tcp::endpoint(host, static_cast<std::uint16_t>(place->port)), [this, address](beast::error_code failed) {
              if (failed) return Unreachable();
              wire.Secure([this, address](beast::error_code insecure) {
                if (insecure) return Unreachable();
                wire.socket.async_handshake(address, std::string(kWebRelayPath), [this](beast::error_code refused) {
                  if (refused) return Unreachable();
                  // Beast sends text frames by default, which must be UTF-8; packets are arbitrary
                  // bytes.
                  wire.socket.binary(true);
                  events.push_back({TransportEvent::Kind::Connected, kRelay});
                  Read();
                });
              });
            });
  }

  std::vector<TransportEvent> Poll(double patience) override {
    io.restart();
    // Waits for one handler at most, and not at all when events are already queued; Work then runs
    // whatever else is ready.
    if (events.empty() && patience > 0) io.run_one_for(std::chrono::microseconds(std::lround(patience * 1e6)));
    Work();
    return std::exchange(events, {});
  }

  void Send(PeerId, ByteSpan packet) override {
    if (ended) return;
    outbox.emplace_back(packet.begin(), packet.end());
    // A longer outbox means that a write is under way. Beast allows one at a time, so the packet
    // waits for Write's handler to reach it.
    if (outbox.size() == 1) Write();
  }

  void Flush() override { Work(); }

  void Disconnect(PeerId, DisconnectReason reason) override {
    // With `ended` set, the caller gets no Disconnected event for its own hanging up, and packets
    // that still arrive are dropped.
    if (std::exchange(ended, true)) return;
    wire.socket.async_close(websocket::close_reason(CloseCodeOf(reason)), [](beast::error_code) {});
    Work();
  }

  double RoundTrip(PeerId) const override { return 0; }

 private:
  // Runs what is ready, without waiting.
  void Work() {
    // A context that has run out of work stays stopped, and would run nothing more without this.
    io.restart();
    io.poll();
  }

  void Unreachable() { End(DisconnectReason::Unreachable); }

  void End(DisconnectReason reason) {
    // A broken connection can fail both the read and the write; only the first is reported.
    if (!std::exchange(ended, true)) events.push_back({TransportEvent::Kind::Disconnected, kRelay, {}, reason});
  }

  void Read() {
    wire.socket.async_read(incoming, [this](beast::error_code error, std::size_t size) {
      // Once the relay has said why, the connection may break before it is closed on both sides.
      if (error) return End(ReasonOfCloseCode(wire.socket.reason().code));
      traffic->received += size + kHeaderBytes;
      const auto* bytes = static_cast<const std::uint8_t*>(incoming.data().data());
      if (!ended) events.push_back({TransportEvent::Kind::Received, kRelay, Bytes(bytes, bytes + size)});
      // The event holds its own copy of the bytes, so the buffer can be reused for the next
      // message.
      incoming.clear();
      Read();
    });
  }

  void Write() {
    // The buffer only refers to the packet, which therefore stays at the front until it is
    // written. Adding to the back of a deque leaves it in place.
    wire.socket.async_write(asio::buffer(outbox.front()), [this](beast::error_code error, std::size_t size) {
      if (error) return End(DisconnectReason::Lost);
      traffic->sent += size + kHeaderBytes;
      outbox.pop_front();
      if (!outbox.empty()) Write();
    });
  }

  // Declared first so that it outlives the sockets in `wire`.
  asio::io_context io{1};
  Wire wire;
  std::shared_ptr<Traffic> traffic;
  beast::flat_buffer incoming;
  std::deque<Bytes> outbox;
  std::vector<TransportEvent> events;
  bool ended = false;
};

}  // namespace

std::unique_ptr<Transport> WebRelayDialer::Dial(const std::string& address) {
  if (secure) return std::make_unique<WebRelayClient<SecureWire>>(address, traffic);
  return std::make_unique<WebRelayClient<PlainWire>>(address, traffic);
}

}  // namespace windup::load
