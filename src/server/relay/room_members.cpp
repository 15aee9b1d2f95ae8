/*
 * Handles who sits in a room, who is its master, and the properties and access that members may
 * change. Join fills a seat, brings the newcomer up to date and then tells the others; Leave
 * empties the seat, picks a new master and gives up the leaver's objects before it announces the
 * departure. A seat counts as occupied while it has a session, and the master is an occupied seat
 * unless the room is deserted.
 */
#include <algorithm>

#include "server/relay/room.h"

namespace windup::server {

using namespace protocol;

std::optional<Refusal> Room::Join(RelaySession& session, Properties properties) {
  // A closed room still admits someone once it is deserted.
  if (!options.open && !IsDeserted()) return Refusal::RoomClosed;
  const auto actor = FindSeatFor(session.ticket->playerId);
  if (!actor) return Refusal::RoomFull;

  Seat& seat = seats[*actor];
  // Everything starts afresh but the view serial, since objects of an earlier holder may remain.
  // If that one got to 7, the next creation must be 8.
  seat = {.session = &session, .properties = std::move(properties), .lastViewSerial = seat.lastViewSerial};
  session.room = this;
  session.actor = *actor;
  session.levelVisit = 0;
  session.watchesLobby = false;
  if (IsDeserted()) master = *actor;

  event::RoomJoined joined{name, options, {}, *actor, master, seat.lastViewSerial};
  for (const Seat& other : seats) {
    if (other.session) joined.members.push_back(MemberAt(other.session->actor));
  }
  // The seat is already filled, so the list includes the newcomer. It must get this before the
  // level's events, which refer to actors.
  session.Send(joined);
  SendLevel(session);
  SendToAll(event::MemberJoined{MemberAt(*actor)}, &session);
  return std::nullopt;
}

// The seat kept for this player, or else the lowest free one.
std::optional<int> Room::FindSeatFor(const std::string& playerId) const {
  // The search goes on past a free seat, as the kept one may be higher: with 1 free and 3 kept for
  // this player, the result is 3.
  std::optional<int> lowestFree;
  for (int actor = 1; actor <= options.maxPlayers; ++actor) {
    const Seat& seat = seats[actor];
    if (IsKept(seat) && seat.keptFor == playerId) return actor;
    if (!lowestFree && !seat.session && !IsKept(seat)) lowestFree = actor;
  }
  return lowestFree;
}

void Room::Leave(RelaySession& session, bool keepSeat) {
  Seat& seat = seats[session.actor];
  // Cleared first, so that the leaver is not chosen as heir and gets none of the events below.
  seat.session = nullptr;
  seat.keptFor = session.ticket->playerId;
  // A time of 0 has always passed, so the seat is free at once.
  seat.keptUntil = keepSeat ? clock.Seconds() + options.playerTtlMs / 1000.0 : 0;
  session.room = nullptr;

  if (master == session.actor) {
    const auto heir = std::ranges::find_if(seats, [](const Seat& other) { return other.session; });
    master = heir == seats.end() ? kRoomActor : heir->session->actor;
  }
  ReleaseBelongings(session.actor);
  SendToAll(event::MemberLeft{session.actor, master});
}

std::optional<RoomListing> Room::Listing() const {
  if (!options.open || !options.visible) return std::nullopt;
  // Seats kept for absent players are not counted.
  const auto players = std::ranges::count_if(seats, [](const Seat& seat) { return seat.session; });
  return RoomListing{name, static_cast<int>(players), options.maxPlayers};
}

RoomMember Room::MemberAt(int actor) const {
  return {actor, seats[actor].session->ticket->displayName, seats[actor].properties};
}

void Room::SendToAll(const Event& event, const RelaySession* except) {
  const Bytes encoded = EncodeEvent(event);
  for (const Seat& seat : seats) {
    // A session that falls behind is only marked as ending here, so no seat changes during the
    // loop.
    if (seat.session && seat.session != except) seat.session->SendEncoded(encoded);
  }
}

void Room::Handle(RelaySession& from, const request::SetPlayerProperties& request) {
  if (!seats[from.actor].properties.Merge(request.changes)) return from.End(DisconnectReason::OverLimit);
  SendToAll(event::PlayerPropertiesSet{from.actor, request.changes});
}

void Room::Handle(RelaySession& from, const request::SetRoomProperties& request) {
  if (from.actor != master) return;
  if (!options.properties.Merge(request.changes)) return from.End(DisconnectReason::OverLimit);
  SendToAll(event::RoomPropertiesSet{request.changes});
}

void Room::Handle(RelaySession& from, const request::SetRoomAccess& request) {
  if (from.actor != master) return;
  options.open = request.open;
  options.visible = request.visible;
  SendToAll(event::RoomAccessSet{request.open, request.visible});
}

void Room::Handle(RelaySession& from, const request::Kick& request) {
  // The number comes from the client and is used as an index, so its range is checked first.
  if (from.actor != master || request.actor < 1 || request.actor > kMaxRoomPlayers) return;
  if (RelaySession* target = seats[request.actor].session) target->End(DisconnectReason::Kicked);
}

}  // namespace windup::server
