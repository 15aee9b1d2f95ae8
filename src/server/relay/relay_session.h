#pragma once

#include <optional>
#include <string>

#include "protocol/clock.h"
#include "protocol/relay/link.h"
#include "protocol/relay/messages.h"
#include "protocol/ticket.h"

namespace windup::server {

class Room;

// The relay's side of one client's connection.
class RelaySession {
 public:
  // Seconds that the first thing queued waits for company. A packet for each peer's tick would be mostly headers.
  static constexpr double kBatchDelay = 0.012;

  RelaySession(protocol::Transport& transport, protocol::PeerId peer, const Clock& clock);

  void Send(const protocol::Event& event) { SendEncoded(protocol::EncodeEvent(event)); }
  void SendEncoded(protocol::ByteSpan event);
  void SendState(protocol::ByteSpan state);
  // Returns when the next flush is due, if anything still waits.
  std::optional<double> FlushIfDue(double now);

  // Takes from the client's allowance, which refills steadily; ends the session when it is overdrawn.
  void Charge(std::size_t bytes);

  // The relay disconnects the client once the present message is dealt with. The first reason holds.
  void End(protocol::DisconnectReason reason) { ending = ending.value_or(reason); }
  std::optional<protocol::DisconnectReason> Ending() const { return ending; }

  protocol::Link link;
  const double connectedAt;
  std::optional<protocol::Ticket> ticket;  // once it has said hello
  std::string region;
  bool watchesLobby = false;
  Room* room = nullptr;
  int actor = 0;       // in that room
  int levelVisit = 0;  // the last of that room's levels that it has entered

 private:
  void ScheduleFlush();

  const Clock& clock;
  std::optional<double> flushAt;
  double allowance;  // bytes
  double chargedAt;
  std::optional<protocol::DisconnectReason> ending;
};

}  // namespace windup::server
