#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "protocol/relay/transport.h"

namespace windup::server {

// One browser's connection, as the relay's thread sees it. Its work is done on the network thread.
class Channel {
 public:
  virtual ~Channel() = default;

  virtual void Send(protocol::Bytes packet) = 0;
  // Sends what was sent before, then closes with the reason.
  virtual void Close(protocol::DisconnectReason reason) = 0;
  virtual double RoundTrip() const = 0;
};

// Where the network thread leaves what happens to the channels, and the relay's thread finds the channels.
class Switchboard {
 public:
  Switchboard();
  ~Switchboard();

  // The network thread's side. Admit returns the channel's peer id.
  protocol::PeerId Admit(std::shared_ptr<Channel> channel);
  void Deliver(protocol::PeerId peer, protocol::Bytes packet);
  // Says that the channel has ended, unless the relay has already let it go.
  void Lose(protocol::PeerId peer);
  void CountSent(std::uint64_t bytes);
  void CountReceived(std::uint64_t bytes);

  // The relay's side.
  std::vector<protocol::TransportEvent> Take();
  std::shared_ptr<Channel> Find(protocol::PeerId peer) const;
  // No further event comes for the peer.
  std::shared_ptr<Channel> Forget(protocol::PeerId peer);
  std::vector<std::shared_ptr<Channel>> ForgetAll();
  protocol::Traffic Total() const;
  // Readable while events wait.
  int WaitDescriptor() const { return wake; }

  // Connections open or opening, counted by the channels themselves.
  std::atomic<std::size_t> open = 0;

 private:
  void Post(protocol::TransportEvent event);

  mutable std::mutex mutex;
  std::vector<protocol::TransportEvent> events;
  std::map<protocol::PeerId, std::shared_ptr<Channel>> channels;
  protocol::PeerId lastId = 0;
  protocol::Traffic traffic;
  const int wake;  // an eventfd
};

}  // namespace windup::server
