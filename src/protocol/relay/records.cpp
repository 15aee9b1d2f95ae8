/*
 * Maps each disconnect reason and refusal to a fixed sentence. The views point at string literals,
 * so callers may keep them for as long as they like.
 */
#include "protocol/relay/records.h"

namespace windup::protocol {

std::string_view Describe(DisconnectReason reason) {
  switch (reason) {
    case DisconnectReason::Requested: return "Disconnected.";
    case DisconnectReason::Unreachable: return "The server cannot be reached.";
    case DisconnectReason::BadTicket: return "The server did not accept the sign-in.";
    case DisconnectReason::WrongVersion: return "The server runs another version of the game.";
    case DisconnectReason::UnknownRegion: return "The server does not serve this region.";
    case DisconnectReason::Kicked: return "You were removed from the room.";
    case DisconnectReason::BadMessage: return "A message could not be understood.";
    case DisconnectReason::OverLimit: return "The connection went over the server's limits.";
    case DisconnectReason::ShuttingDown: return "The other side has shut down.";
    // Takes Lost, Count and values outside the enum, so there is a sentence for any number. A new
    // reason without a case of its own also ends up here.
    default: return "The connection was lost.";
  }
}

std::string_view Describe(Refusal refusal) {
  switch (refusal) {
    case Refusal::NoSuchRoom: return "There is no room with that name.";
    case Refusal::RoomFull: return "That room is full.";
    case Refusal::RoomClosed: return "That room is closed.";
    case Refusal::NameTaken: return "A room with that name already exists.";
    case Refusal::TooManyRooms: return "The server has no space for another room.";
    case Refusal::InRoom: return "You are already in a room.";
    // BadOptions has no case of its own and is answered here, as are Count and values outside the
    // enum.
    default: return "A room cannot have that name or those options.";
  }
}

}  // namespace windup::protocol
