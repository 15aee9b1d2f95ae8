/*
 * Handles the relay's lobby requests and keeps the rooms of each region. CreateRoom and JoinRoom
 * return a refusal or nothing, and their Handle overloads turn a refusal into the event for the
 * client. Watchers get the published list at once, then a new one whenever PublishRoomLists finds
 * a change.
 */
#include <fmt/format.h>

#include "server/relay/relay.h"

namespace windup::server {

using namespace protocol;

namespace {

constexpr int kMaxPlayerTtlMs = 5 * 60 * 1000;

bool AreSound(const RoomOptions& options) {
  return options.maxPlayers >= 1 && options.maxPlayers <= kMaxRoomPlayers && options.playerTtlMs >= 0 &&
         options.playerTtlMs <= kMaxPlayerTtlMs;
}

}  // namespace

std::size_t Relay::RoomCount() const {
  std::size_t count = 0;
  for (const auto& [code, region] : regions) count += region.rooms.size();
  return count;
}

void Relay::Handle(RelaySession& session, const request::WatchLobby& request) {
  // A session in a room cannot watch; its request turns watching off.
  session.watchesLobby = request.watch && !session.room;
  if (session.watchesLobby) session.Send(event::RoomList{regions.at(session.region).published});
}

void Relay::Handle(RelaySession& session, const request::CreateRoom& request) {
  if (const auto refusal = CreateRoom(session, request)) session.Send(event::CreateRefused{*refusal});
}

void Relay::Handle(RelaySession& session, const request::JoinRoom& request) {
  if (const auto refusal = JoinRoom(session, request)) session.Send(event::JoinRefused{*refusal});
}

void Relay::Handle(RelaySession& session, const request::LeaveRoom&) {
  // Leaving on request keeps the seat. RoomLeft is sent even if there was no room to leave.
  LeaveRoom(session, true);
  session.Send(event::RoomLeft{});
}

std::optional<Refusal> Relay::CreateRoom(RelaySession& session, const request::CreateRoom& request) {
  if (session.room) return Refusal::InRoom;
  if (!AreSound(request.options)) return Refusal::BadOptions;
  // The limit counts the rooms of all regions together.
  if (RoomCount() >= settings.maxRooms) return Refusal::TooManyRooms;
  auto& rooms = regions.at(session.region).rooms;
  // Only an empty name is replaced: the loop tries room1, room2 and so on past names in use. The
  // counter is shared by all regions and does not go back. A chosen name that is taken is refused
  // below.
  std::string name = request.name;
  while (request.name.empty() && (name.empty() || rooms.contains(name))) name = fmt::format("room{}", ++unnamedRooms);
  const auto [entry, isNew] = rooms.try_emplace(name, name, request.options, clock);
  if (!isNew) return Refusal::NameTaken;
  return entry->second.Join(session, request.playerProperties);
}

std::optional<Refusal> Relay::JoinRoom(RelaySession& session, const request::JoinRoom& request) {
  if (session.room) return Refusal::InRoom;
  auto& rooms = regions.at(session.region).rooms;
  const auto entry = rooms.find(request.name);
  if (entry == rooms.end()) return Refusal::NoSuchRoom;
  return entry->second.Join(session, request.playerProperties);
}

void Relay::LeaveRoom(RelaySession& session, bool keepSeat) {
  Room* room = session.room;
  if (!room) return;
  room->Leave(session, keepSeat);
  // Destroys the room, so `room` must not be used after this.
  if (room->IsDeserted()) regions.at(session.region).rooms.erase(std::string(room->Name()));
}

void Relay::PublishRoomLists() {
  for (auto& [code, region] : regions) {
    std::vector<RoomListing> listings;
    for (const auto& [name, room] : region.rooms) {
      const auto listing = room.Listing();
      // Rooms come in the order of their names, and those beyond kMaxListedRooms are left out.
      if (listing && listings.size() < kMaxListedRooms) listings.push_back(*listing);
    }
    if (listings == region.published) continue;
    region.published = std::move(listings);
    // Encoded once per region and shared by all its watchers.
    const Bytes encoded = EncodeEvent(event::RoomList{region.published});
    for (auto& [peer, session] : sessions) {
      if (session.watchesLobby && session.region == code) session.SendEncoded(encoded);
    }
  }
}

}  // namespace windup::server
