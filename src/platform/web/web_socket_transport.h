#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/relay/transport.h"

namespace windup {

// One connection to the relay over the browser's WebSocket: each binary message is one packet. The socket's callbacks
// run between frames and queue what happened, which `Poll` hands out without ever waiting. Its one peer is 1.
//
// The browser answers the relay's pings itself, also while the game is paused in a hidden or frozen page. So that a
// phone put away is given up as a paused desktop game's UDP link is, the connection ends once the game has not polled
// it for as long as a link may be silent.
class WebSocketTransport final : public protocol::Transport {
 public:
  // Without a URL the address was not understood, and the first event says that it is unreachable.
  WebSocketTransport(const std::optional<std::string>& url, bool secure, std::shared_ptr<protocol::Traffic> traffic);
  ~WebSocketTransport() override;

  std::vector<protocol::TransportEvent> Poll(double patience) override;
  void Send(protocol::PeerId peer, protocol::ByteSpan packet) override;
  // A message leaves as it is sent.
  void Flush() override {}
  void Disconnect(protocol::PeerId peer, protocol::DisconnectReason reason) override;
  // Until the first echo has come back, half the time that the opening handshake took, which crossed the network twice;
  // then the echoes' times, smoothed. An echo leaves in a frame and is heard after it, as the relay's answers are, and
  // so its time is what the game waits for an answer: a slow frame's rest is in it, as the link's patience needs. The
  // socket opens after the frame that dialled, whose work would otherwise be counted.
  double RoundTrip(protocol::PeerId peer) const override;

 private:
  enum class State { Dialling, Open, Closed };
  struct Callbacks;

  static constexpr protocol::PeerId kRelay = 1;

  void Open();
  void CannotOpen();
  void Opened();
  void Received(const std::uint8_t* data, std::size_t size, bool isText);
  void SendEchoWhenDue();
  void EchoReturned();
  void Closed(protocol::DisconnectReason reason);
  void Close(protocol::DisconnectReason reason);
  void GiveUpIfUnpolled();

  std::string url;
  int socket = 0;  // none while not positive
  bool secure;
  State state = State::Dialling;
  // Milliseconds.
  double dialledAt;
  double handshakeFrom = 0;
  double polledAt;
  // The browser's timers: the one that opens the socket, and the one that calls GiveUpIfUnpolled while it lives.
  long opening = 0;
  long watch = 0;
  double roundTrip = 0;  // seconds
  // Milliseconds.
  std::optional<double> echoSentAt;  // while one is on its way
  double echoDueAt = 0;
  bool echoed = false;  // once one has come back
  std::shared_ptr<protocol::Traffic> traffic;
  std::vector<protocol::TransportEvent> events;
};

}  // namespace windup
