#pragma once

#include <string>
#include <variant>
#include <vector>

#include "protocol/relay/records.h"
#include "protocol/ticket.h"

// The reliable messages between a client and the relay. On the wire a message is its place in the Request or Event
// list, then its fields: changing either means a new kRelayVersion.
namespace windup::protocol {

constexpr std::size_t kMaxListedRooms = 100;

namespace request {

// Must come first, and only once.
struct Hello {
  int version = kRelayVersion;
  std::string ticket;
  std::string region;
  void Fields(auto& wire) { wire(version, AtMost(kMaxTicketLength, ticket), AtMost(kMaxNameBytes, region)); }
};

struct Goodbye {};

struct WatchLobby {
  bool watch = true;
  void Fields(auto& wire) { wire(watch); }
};

struct CreateRoom {
  std::string name;  // empty: the relay picks one
  RoomOptions options;
  Properties playerProperties;
  void Fields(auto& wire) { wire(AtMost(kMaxNameBytes, name), options, playerProperties); }
};

struct JoinRoom {
  std::string name;
  Properties playerProperties;
  void Fields(auto& wire) { wire(AtMost(kMaxNameBytes, name), playerProperties); }
};

struct LeaveRoom {};

struct SetPlayerProperties {
  Properties changes;
  void Fields(auto& wire) { wire(changes); }
};

struct SetRoomProperties {
  Properties changes;
  void Fields(auto& wire) { wire(changes); }
};

struct SetRoomAccess {
  bool open = true;
  bool visible = true;
  void Fields(auto& wire) { wire(open, visible); }
};

struct Kick {
  int actor = 0;
  void Fields(auto& wire) { wire(actor); }
};

struct LoadLevel {
  int level = 0;
  void Fields(auto& wire) { wire(level); }
};

// Until it has said this, what a member creates, calls or streams belongs to the scene before, and is dropped.
struct EnterLevel {
  int visit = 0;
  void Fields(auto& wire) { wire(visit); }
};

struct Create {
  NewObject object;
  void Fields(auto& wire) { wire(object); }
};

struct Destroy {
  int view = 0;
  void Fields(auto& wire) { wire(view); }
};

struct Call {
  CallTarget target = CallTarget::Others;
  CallBody body;
  void Fields(auto& wire) { wire(target, body); }
};

}  // namespace request

namespace event {

struct Welcome {
  std::string nickname;
  void Fields(auto& wire) { wire(AtMost(kMaxNameBytes, nickname)); }
};

// All rooms of the region that are open and visible.
struct RoomList {
  std::vector<RoomListing> rooms;
  void Fields(auto& wire) { wire(AtMost(kMaxListedRooms, rooms)); }
};

struct CreateRefused {
  Refusal reason{};
  void Fields(auto& wire) { wire(reason); }
};

struct JoinRefused {
  Refusal reason{};
  void Fields(auto& wire) { wire(reason); }
};

// Followed by the room's level, objects and buffered calls.
struct RoomJoined {
  std::string name;
  RoomOptions options;
  std::vector<RoomMember> members;  // by actor number
  int actor = 0;
  int master = 0;
  int lastViewSerial = 0;  // used by earlier holders of this actor number
  void Fields(auto& wire) {
    wire(AtMost(kMaxNameBytes, name), options, AtMost(kMaxRoomPlayers, members), actor, master, lastViewSerial);
  }
};

// Answers every LeaveRoom.
struct RoomLeft {};

struct MemberJoined {
  RoomMember member;
  void Fields(auto& wire) { wire(member); }
};

// What the member still owns passes to the master client.
struct MemberLeft {
  int actor = 0;
  int master = 0;
  void Fields(auto& wire) { wire(actor, master); }
};

struct PlayerPropertiesSet {
  int actor = 0;
  Properties changes;
  void Fields(auto& wire) { wire(actor, changes); }
};

struct RoomPropertiesSet {
  Properties changes;
  void Fields(auto& wire) { wire(changes); }
};

struct RoomAccessSet {
  bool open = true;
  bool visible = true;
  void Fields(auto& wire) { wire(open, visible); }
};

struct LevelChanged {
  int level = 0;
  int visit = 0;  // counts the room's levels from 1
  void Fields(auto& wire) { wire(level, visit); }
};

struct Created {
  NewObject object;
  int owner = kRoomActor;
  void Fields(auto& wire) { wire(object, owner); }
};

struct Destroyed {
  int view = 0;
  void Fields(auto& wire) { wire(view); }
};

struct Called {
  CallStamp stamp;
  CallBody body;
  void Fields(auto& wire) { wire(stamp, body); }
};

}  // namespace event

using Request = std::variant<request::Hello, request::Goodbye, request::WatchLobby, request::CreateRoom,
                             request::JoinRoom, request::LeaveRoom, request::SetPlayerProperties,
                             request::SetRoomProperties, request::SetRoomAccess, request::Kick, request::LoadLevel,
                             request::EnterLevel, request::Create, request::Destroy, request::Call>;

using Event = std::variant<event::Welcome, event::RoomList, event::CreateRefused, event::JoinRefused, event::RoomJoined,
                           event::RoomLeft, event::MemberJoined, event::MemberLeft, event::PlayerPropertiesSet,
                           event::RoomPropertiesSet, event::RoomAccessSet, event::LevelChanged, event::Created,
                           event::Destroyed, event::Called>;

Bytes EncodeRequest(const Request& request);
Bytes EncodeEvent(const Event& event);

// Each appends the messages that the bytes hold, up to the first that is malformed, and says whether all were sound.
bool Decode(ByteSpan bytes, std::vector<Request>& requests);
bool Decode(ByteSpan bytes, std::vector<Event>& events);
bool Decode(ByteSpan bytes, std::vector<ViewState>& states);

}  // namespace windup::protocol
