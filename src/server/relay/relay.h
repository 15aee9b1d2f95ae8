#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/clock.h"
#include "protocol/relay/messages.h"
#include "protocol/relay/transport.h"
#include "protocol/ticket.h"
#include "server/relay/relay_session.h"
#include "server/relay/room.h"

namespace windup::server {

struct RelaySettings {
  std::size_t maxClients = 1024;  // over all of its transports
  std::size_t maxRooms = 512;
  // Hears why a client was thrown out.
  std::function<void(std::string_view)> log;
};

// Keeps each region's lobby and rooms, and passes the members' events on. It runs no game rules. To host one:
//
//   Relay relay(protocol::ListenOnUdp(host, port).transport, clock, ticketKey);  // or MemoryNetwork::Listen
//   while (!stopping) relay.Service(0.1);
//
// It is used by one thread at a time. Destroying it disconnects its clients.
class Relay {
 public:
  Relay(std::unique_ptr<protocol::Transport> transport, const Clock& clock, const protocol::TicketKey& ticketKey,
        RelaySettings settings = {});

  // Handles what has arrived and sends what is due. On real sockets it waits up to `patience` seconds for work.
  void Service(double patience = 0);

  std::size_t ClientCount() const { return sessions.size(); }
  std::size_t RoomCount() const;

 private:
  struct Region {
    std::map<std::string, Room> rooms;
    std::vector<protocol::RoomListing> published;
  };

  void Admit(protocol::PeerId peer);
  void Receive(RelaySession& session, protocol::ByteSpan packet);
  void Dispatch(RelaySession& session, const protocol::Request& request);
  void RemoveEndedSessions();
  void DoChores(double now);
  void FlushSessions(double now);

  void Handle(RelaySession& session, const protocol::request::Hello& request);
  void Handle(RelaySession& session, const protocol::request::Goodbye& request);
  void Handle(RelaySession& session, const protocol::request::WatchLobby& request);
  void Handle(RelaySession& session, const protocol::request::CreateRoom& request);
  void Handle(RelaySession& session, const protocol::request::JoinRoom& request);
  void Handle(RelaySession& session, const protocol::request::LeaveRoom& request);
  std::optional<protocol::Refusal> CreateRoom(RelaySession& session, const protocol::request::CreateRoom& request);
  std::optional<protocol::Refusal> JoinRoom(RelaySession& session, const protocol::request::JoinRoom& request);
  void LeaveRoom(RelaySession& session, bool keepSeat);
  void PublishRoomLists();

  std::unique_ptr<protocol::Transport> transport;
  const Clock& clock;
  protocol::TicketKey ticketKey;
  RelaySettings settings;

  std::map<protocol::PeerId, RelaySession> sessions;
  std::map<std::string, Region> regions;
  int unnamedRooms = 0;
  double nextWork = 0;
  double nextChores = 0;
  double nextRoomLists = 0;
};

}  // namespace windup::server
