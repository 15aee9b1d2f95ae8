#pragma once

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "protocol/relay/web_relay.h"
#include "server/relay/web/switchboard.h"

namespace windup::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;

using PlainStream = beast::tcp_stream;
using SecureStream = beast::ssl_stream<beast::tcp_stream>;

// One connection from a browser, from its upgrade to its close, on the network thread. It keeps itself alive through
// the operations that it has under way, and the switchboard keeps it for the relay once it is open.
struct WebChannelLimits {
  std::chrono::milliseconds handshakeTime;
  std::chrono::milliseconds messageTime;
};

template <class Stream>
class WebChannel final : public Channel, public std::enable_shared_from_this<WebChannel<Stream>> {
 public:
  template <class... Arguments>
  WebChannel(std::shared_ptr<Switchboard> board, const WebChannelLimits& limits, Arguments&&... arguments);
  ~WebChannel() override { Release(); }

  void Start();

  void Send(protocol::Bytes packet) override;
  void Close(protocol::DisconnectReason reason) override;
  double RoundTrip() const override { return roundTrip.load(); }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr bool kSecure = std::is_same_v<Stream, SecureStream>;

  // Calls the member function later, keeping this alive until then.
  template <class... Results>
  auto Then(void (WebChannel::*step)(Results...)) {
    return [self = this->shared_from_this(), step](Results... results) { (self.get()->*step)(results...); };
  }

  void OnTlsHandshake(beast::error_code error);
  void ReadUpgrade();
  void OnUpgradeRead(beast::error_code error, std::size_t size);
  void Refuse(http::status status);
  void OnRefused(beast::error_code error, std::size_t size);
  void OnAccepted(beast::error_code error);

  void Read();
  void OnRead(beast::error_code error, std::size_t size);
  void WatchMessage();
  void OnMessageDeadline(beast::error_code error);

  void Queue(protocol::Bytes packet);
  void OnWritten(beast::error_code error, std::size_t size);
  void SchedulePing();
  void OnPingDue(beast::error_code error);
  void OnPinged(beast::error_code error);
  void OnPong(websocket::frame_type kind, beast::string_view payload);

  // Starts whichever write or close may start now.
  void Proceed();
  void OnClosed(beast::error_code error);
  // Ends the connection on this side: the relay hears that it is lost, and the peer is told why.
  void Expel(protocol::DisconnectReason reason);
  // Ends it at once, without a word to the peer.
  void Abort();
  // Gives up its place among the open connections, once.
  void Release();

  const std::shared_ptr<Switchboard> board;
  const WebChannelLimits limits;
  websocket::stream<Stream> socket;
  beast::flat_buffer upgradeBytes;
  std::optional<http::request_parser<http::empty_body>> upgrade;
  protocol::PeerId peer = 0;  // once open

  beast::flat_buffer incoming;
  std::optional<Clock::time_point> partSince;  // of a message that is not whole yet
  asio::steady_timer messageDeadline;

  std::deque<protocol::Bytes> outbox;
  std::size_t waitingBytes = 0;
  bool writing = false;

  asio::steady_timer pingTimer;
  bool pinging = false;
  std::optional<std::pair<std::string, Clock::time_point>> awaitedPong;  // its payload and when its ping left
  std::atomic<double> roundTrip = 0;                                     // seconds, smoothed

  std::optional<protocol::DisconnectReason> closeWanted;
  bool closing = false;
  bool counted = true;  // among the board's open connections
  int pings = 0;
};

template <class Stream>
template <class... Arguments>
WebChannel<Stream>::WebChannel(std::shared_ptr<Switchboard> board, const WebChannelLimits& limits,
                               Arguments&&... arguments)
    : board(std::move(board)),
      limits(limits),
      socket(std::forward<Arguments>(arguments)...),
      messageDeadline(socket.get_executor()),
      pingTimer(socket.get_executor()) {
  ++this->board->open;
}

extern template class WebChannel<PlainStream>;
extern template class WebChannel<SecureStream>;

}  // namespace windup::server
