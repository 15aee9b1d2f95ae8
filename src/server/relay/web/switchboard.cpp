/*
 * Passes connection events from the network thread to the relay's thread under one mutex, with an
 * eventfd to wake the receiver. Admit, Deliver and Lose queue events, and Take collects them in
 * the order they were queued. The map of channels decides whether a peer still counts: once it is
 * erased, by either side, nothing more is queued for it.
 */
#include "server/relay/web/switchboard.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace windup::server {

using namespace protocol;
using Kind = TransportEvent::Kind;

Switchboard::Switchboard() : wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  if (wake < 0) throw std::runtime_error("Cannot make an eventfd");
}

Switchboard::~Switchboard() { close(wake); }

PeerId Switchboard::Admit(std::shared_ptr<Channel> channel) {
  const std::scoped_lock lock(mutex);
  // Ids begin at 1, which leaves 0 to mean a channel that is not open yet.
  channels[++lastId] = std::move(channel);
  Post({Kind::Connected, lastId});
  return lastId;
}

void Switchboard::Deliver(PeerId peer, Bytes packet) {
  const std::scoped_lock lock(mutex);
  if (channels.contains(peer)) Post({Kind::Received, peer, std::move(packet)});
}

void Switchboard::Lose(PeerId peer) {
  const std::scoped_lock lock(mutex);
  // Whoever erases the entry first settles it, so a peer is reported lost at most once.
  if (channels.erase(peer)) Post({Kind::Disconnected, peer});
}

void Switchboard::CountSent(std::uint64_t bytes) {
  const std::scoped_lock lock(mutex);
  traffic.sent += bytes;
}

void Switchboard::CountReceived(std::uint64_t bytes) {
  const std::scoped_lock lock(mutex);
  traffic.received += bytes;
}

std::vector<TransportEvent> Switchboard::Take() {
  const std::scoped_lock lock(mutex);
  std::uint64_t count;
  // The read sets the counter back to zero. Doing so under the lock that Post's callers hold keeps
  // a wake-up from being used up while its event stays behind.
  if (read(wake, &count, sizeof count) < 0) count = 0;  // nothing was waiting
  return std::exchange(events, {});
}

std::shared_ptr<Channel> Switchboard::Find(PeerId peer) const {
  const std::scoped_lock lock(mutex);
  const auto found = channels.find(peer);
  // The shared pointer keeps the channel alive for the caller even if the network thread loses it
  // meanwhile.
  return found == channels.end() ? nullptr : found->second;
}

std::shared_ptr<Channel> Switchboard::Forget(PeerId peer) {
  const std::scoped_lock lock(mutex);
  const auto found = channels.find(peer);
  if (found == channels.end()) return nullptr;
  std::shared_ptr<Channel> channel = std::move(found->second);
  channels.erase(found);
  return channel;
}

std::vector<std::shared_ptr<Channel>> Switchboard::ForgetAll() {
  const std::scoped_lock lock(mutex);
  std::vector<std::shared_ptr<Channel>> all;
  for (auto& [peer, channel] : channels) all.push_back(std::move(channel));
  channels.clear();
  return all;
}

Traffic Switchboard::Total() const {
  const std::scoped_lock lock(mutex);
  return traffic;
}

// The caller must hold the mutex, which cannot be locked twice.
void Switchboard::Post(TransportEvent event) {
  events.push_back(std::move(event));
  const std::uint64_t one = 1;
  if (write(wake, &one, sizeof one) < 0) return;  // the counter is full, so it is readable anyway
}

}  // namespace windup::server
