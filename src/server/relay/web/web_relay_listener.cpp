/*
 * Accepts browser connections over TCP, wraps each in a WebChannel with or without TLS, and
 * presents them to the relay as one Transport. A single network thread runs the io_context, which
 * carries the accepting, the retry timer and the shutdown, while the owner of the transport polls,
 * sends and disconnects from outside it. The two sides meet in a Switchboard that the transport
 * shares with its channels. The constructor binds and queues the first accept before the thread
 * starts; the destructor posts the shutdown to that thread and waits for it to end.
 */
#include "server/relay/web/web_relay_listener.h"

#include <fmt/format.h>
#include <openssl/ssl.h>
#include <poll.h>

#include <cmath>
#include <stdexcept>
#include <thread>

#include "protocol/backend/server_address.h"
#include "server/relay/web/web_channel.h"

namespace windup::server {
namespace {

using namespace protocol;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kAcceptRetry = 100ms;    // after the system refused a connection, as when it is out of descriptors
constexpr auto kShutdownGrace = 200ms;  // for the peers to hear that the relay is going

std::chrono::milliseconds Milliseconds(double seconds) {
  // Rounds to the nearest millisecond instead of cutting off: 0.0126 s becomes 13 ms, not 12.
  return std::chrono::milliseconds(std::lround(seconds * 1000));
}

// Shares the identity's SSL_CTX. Without an identity the result is empty, which makes Open choose
// plain streams.
std::optional<asio::ssl::context> ContextOf(const std::optional<TlsIdentity>& tls) {
  if (!tls) return std::nullopt;
  SSL_CTX_up_ref(tls->Context());  // the context that wraps it frees it
  return asio::ssl::context(tls->Context());
}

class WebRelayTransport final : public Transport {
 public:
  explicit WebRelayTransport(const WebRelaySettings& settings)
      : maxConnections(settings.maxConnections),
        limits{Milliseconds(settings.handshakeTime), Milliseconds(settings.messageTime)},
        tls(ContextOf(settings.tls)) {
    // Bind may throw, so it comes before the thread, which would otherwise need joining. Accept
    // comes before run(), which returns at once when it has no work.
    Bind(settings.host, settings.port);
    Accept();
    network = std::thread([this] { io.run(); });
  }

  ~WebRelayTransport() override {
    // Posted, so that closing the acceptor and the timer cannot overlap with their handlers on the
    // network thread.
    asio::post(io, [this] { ShutDown(); });
    network.join();
  }

  // Asks the socket, since port 0 in the settings lets the system choose.
  std::uint16_t Port() const { return acceptor.local_endpoint().port(); }
  std::function<Traffic()> Meter() const {
    return [board = std::weak_ptr(board)] { return board.lock() ? board.lock()->Total() : Traffic{}; };
  }

  std::vector<TransportEvent> Poll(double patience) override {
    std::vector<TransportEvent> events = board->Take();
    // Waits only if nothing is queued; the result can still be empty after the wait. Rounding up
    // keeps a short patience from turning into no wait at all: 0.0004 s gives 1 ms.
    if (!events.empty() || patience <= 0) return events;
    pollfd wake{board->WaitDescriptor(), POLLIN};
    ::poll(&wake, 1, static_cast<int>(std::ceil(patience * 1000)));
    return board->Take();
  }

  void Send(PeerId peer, ByteSpan packet) override {
    // A packet for a peer that is no longer on the board is dropped silently. The bytes are copied
    // because the span belongs to the caller.
    if (const auto channel = board->Find(peer)) channel->Send(Bytes(packet.begin(), packet.end()));
  }

  void Flush() override {}  // each packet leaves as it is sent

  void Disconnect(PeerId peer, DisconnectReason reason) override {
    if (const auto channel = board->Forget(peer)) channel->Close(reason);
  }

  double RoundTrip(PeerId peer) const override {
    const auto channel = board->Find(peer);
    return channel ? channel->RoundTrip() : 0;
  }

  int WaitDescriptor() const override { return board->WaitDescriptor(); }

 private:
  void Bind(const std::string& host, std::uint16_t port) {
    beast::error_code error;
    const tcp::endpoint endpoint(asio::ip::make_address_v4(host, error), port);
    // Each step runs only if those before it succeeded, so one throw covers them all. The host
    // must be a numeric IPv4 address, as no name is looked up, and reuse_address has to precede
    // bind to have any effect on it.
    if (!error) acceptor.open(endpoint.protocol(), error);
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) throw std::runtime_error(fmt::format("Cannot listen on TCP {}:{}", host, port));
  }

  void Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
      // Closing the acceptor aborts the pending accept, which ends the chain of handlers that
      // otherwise queue one another.
      if (error == asio::error::operation_aborted) return;
      if (!error) {
        Open(std::move(socket));
        return Accept();
      }
      // Trying again at once would likely meet the same error and keep the thread spinning.
      pause.expires_after(kAcceptRetry);
      pause.async_wait([this](beast::error_code stopped) {
        if (!stopped) Accept();
      });
    });
  }

  // Beyond the bound the socket is closed as it goes.
  void Open(tcp::socket socket) {
    if (board->open >= maxConnections) return;
    beast::error_code ignored;
    // Small packets leave at once instead of being held back to be joined; if this fails, the
    // connection still works.
    socket.set_option(tcp::no_delay(true), ignored);
    if (tls) {
      std::make_shared<WebChannel<SecureStream>>(board, limits, std::move(socket), *tls)->Start();
    } else {
      std::make_shared<WebChannel<PlainStream>>(board, limits, std::move(socket))->Start();
    }
  }

  void ShutDown() {
    // No newcomer may be accepted once the channels are being told to close. With none open the
    // loop stops at once; otherwise it runs on for the grace period and then stops, whatever is
    // still pending.
    acceptor.close();
    pause.cancel();
    for (const auto& channel : board->ForgetAll()) channel->Close(DisconnectReason::ShuttingDown);
    if (board->open == 0) return io.stop();
    pause.expires_after(kShutdownGrace);
    pause.async_wait([this](beast::error_code) { io.stop(); });
  }

  const std::shared_ptr<Switchboard> board = std::make_shared<Switchboard>();
  const std::size_t maxConnections;
  const WebChannelLimits limits;
  std::optional<asio::ssl::context> tls;
  // Members are destroyed in reverse order, so the acceptor and timer go before the io_context
  // they use, and handlers left in it go before the TLS context.
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  asio::steady_timer pause{io};
  std::thread network;
};

}  // namespace

WebRelayListener ListenForBrowsers(const WebRelaySettings& settings) {
  if (!settings.tls && !IsLoopback(settings.host))
    throw std::runtime_error("WebSocket without TLS is for loopback only");
  auto transport = std::make_unique<WebRelayTransport>(settings);
  // Port and Meter belong to the concrete class, so they are called before the pointer is moved
  // into a plain Transport.
  const std::uint16_t port = transport->Port();
  auto traffic = transport->Meter();
  return {std::move(transport), port, std::move(traffic)};
}

}  // namespace windup::server
