/*
 * Drives the relay in rounds: each call of Service takes in the transport's events, does the
 * periodic chores, removes ended sessions and flushes the rest. A packet passes from Receive
 * through Dispatch to a Handle of the session's room or of the relay. Whatever goes wrong on the
 * way only marks the session with End, and RemoveEndedSessions erases it later in the round, so
 * references to sessions hold while events are handled.
 */
#include "server/relay/relay.h"

#include <fmt/format.h>

#include <algorithm>

namespace windup::server {

using namespace protocol;

namespace {

// Seconds.
constexpr double kChoreInterval = 0.025;
constexpr double kRoomListInterval = 0.5;
constexpr double kHelloTimeout = 5;
constexpr double kTimerResolution = 0.001;

// What a client's allowance is charged beyond the bytes it sent.
constexpr std::size_t kPacketCharge = 64;
constexpr std::size_t kErrandCharge = 256;  // a small request can have a large answer

bool IsMisconduct(DisconnectReason reason) {
  return reason == DisconnectReason::BadTicket || reason == DisconnectReason::BadMessage ||
         reason == DisconnectReason::OverLimit || reason == DisconnectReason::WrongVersion;
}

}  // namespace

Relay::Relay(std::unique_ptr<Transport> transport, const Clock& clock, const TicketKey& ticketKey,
             RelaySettings settings)
    : transport(std::move(transport)), clock(clock), ticketKey(ticketKey), settings(std::move(settings)) {
  // Creates each region empty. No others are added later, so a region that Hello has accepted can
  // be looked up with `at`.
  for (const std::string_view code : kRegions) regions[std::string(code)];
}

void Relay::Service(double patience) {
  // With work due in 10 ms, a patience of 100 ms shrinks to 10; overdue work still allows 1 ms. A
  // patience of 0 stays 0.
  if (!sessions.empty()) patience = std::min(patience, std::max(nextWork - clock.Seconds(), kTimerResolution));
  for (const TransportEvent& event : transport->Poll(patience)) {
    if (event.kind == TransportEvent::Kind::Connected) Admit(event.peer);
    // Finds nothing for a peer that Admit has just turned away.
    const auto found = sessions.find(event.peer);
    if (found == sessions.end()) continue;
    if (event.kind == TransportEvent::Kind::Received) Receive(found->second, event.packet);
    if (event.kind == TransportEvent::Kind::Disconnected) found->second.End(DisconnectReason::Lost);
  }
  const double now = clock.Seconds();
  if (now >= nextChores) DoChores(now);
  RemoveEndedSessions();
  FlushSessions(now);
}

void Relay::Admit(PeerId peer) {
  if (sessions.size() < settings.maxClients) {
    sessions.try_emplace(peer, *transport, peer, clock);
  } else {
    transport->Disconnect(peer, DisconnectReason::OverLimit);
  }
}

void Relay::Receive(RelaySession& session, ByteSpan packet) {
  // Charged before decoding, so that a broken packet costs as much as a sound one: 100 bytes count
  // as 164.
  session.Charge(packet.size() + kPacketCharge);
  if (session.Ending()) return;
  std::vector<Request> requests;
  std::vector<ViewState> states;
  const auto delivery = session.link.Receive(packet, clock.Seconds());
  const bool sound = delivery && Decode(delivery->messages, requests) && Decode(delivery->states, states);
  for (const Request& request : requests) {
    if (!session.Ending()) Dispatch(session, request);
  }
  if (!sound) session.End(DisconnectReason::BadMessage);
  // States come after the requests, so one that shares a packet with a successful JoinRoom already
  // reaches that room.
  for (const ViewState& state : states) {
    if (session.room && !session.Ending()) session.room->Handle(session, state);
  }
}

void Relay::Dispatch(RelaySession& session, const Request& request) {
  const bool isHello = std::holds_alternative<request::Hello>(request);
  // Hello must come first and only once. Past this line every other request has a verified ticket
  // and a known region behind it; even a Goodbye before Hello is a BadMessage.
  if (isHello == session.ticket.has_value()) return session.End(DisconnectReason::BadMessage);
  std::visit(
      [&](const auto& message) {
        // Decided at compile time by whether Room has a Handle for the message. Such a message is
        // dropped without an answer when the session is in no room; the rest are the relay's own
        // errands and cost extra.
        if constexpr (requires { session.room->Handle(session, message); }) {
          if (session.room) session.room->Handle(session, message);
        } else {
          session.Charge(kErrandCharge);
          Handle(session, message);
        }
      },
      request);
}

void Relay::DoChores(double now) {
  nextChores = now + kChoreInterval;
  for (auto& [peer, session] : sessions) {
    session.link.Maintain(now);
    if (!session.ticket && now - session.connectedAt > kHelloTimeout) session.End(DisconnectReason::BadTicket);
  }
  if (now < nextRoomLists) return;
  nextRoomLists = now + kRoomListInterval;
  PublishRoomLists();
}

void Relay::RemoveEndedSessions() {
  for (auto entry = sessions.begin(); entry != sessions.end();) {
    auto& [peer, session] = *entry;
    const auto reason = session.Ending();
    if (!reason) {
      ++entry;
      continue;
    }
    if (settings.log && IsMisconduct(*reason)) {
      const std::string who = session.ticket ? "player " + session.ticket->playerId : "a stranger";
      settings.log(fmt::format("Relay dropped {}: {}", who, Describe(*reason)));
    }
    // A lost or departing player keeps the seat, one thrown out does not. This has to precede the
    // erase, which destroys the session.
    LeaveRoom(session, reason == DisconnectReason::Lost || reason == DisconnectReason::Requested);
    transport->Disconnect(peer, *reason);
    entry = sessions.erase(entry);
  }
}

void Relay::FlushSessions(double now) {
  nextWork = nextChores;
  // Ends as the earliest time that a session asks for, or the next chores if none is sooner;
  // Service bounds its next wait by it.
  for (auto& [peer, session] : sessions) nextWork = std::min(nextWork, session.FlushIfDue(now).value_or(nextWork));
  transport->Flush();
}

void Relay::Handle(RelaySession& session, const request::Hello& request) {
  if (request.version != kRelayVersion) return session.End(DisconnectReason::WrongVersion);
  auto ticket = VerifyTicket(ticketKey, request.ticket, clock.UnixSeconds());
  // A name that the other clients would refuse to read must not reach them.
  if (!ticket || ticket->displayName.size() > kMaxNameBytes || !IsPlainText(ticket->displayName)) {
    return session.End(DisconnectReason::BadTicket);
  }
  if (!regions.contains(request.region)) return session.End(DisconnectReason::UnknownRegion);
  // Set only after all checks, because a session with a ticket counts as logged in.
  session.ticket = std::move(ticket);
  session.region = request.region;
  session.Send(event::Welcome{session.ticket->displayName});
}

void Relay::Handle(RelaySession& session, const request::Goodbye&) { session.End(DisconnectReason::Requested); }

}  // namespace windup::server
