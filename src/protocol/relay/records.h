#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>

#include "protocol/relay/properties.h"
#include "protocol/relay/wire.h"

// The values that the relay's messages are made of.
namespace windup::protocol {

constexpr int kRelayVersion = 2;
constexpr int kMaxRoomPlayers = 10;
constexpr std::size_t kMaxNameBytes = 128;       // of a room, a region or a player
constexpr std::size_t kMaxArgumentBytes = 1024;  // of one call
constexpr int kMaxCallTimes = 16;                // of one call made over and over within a send tick
constexpr std::size_t kMaxStateBytes = 128;      // of one view's streams

constexpr std::array<std::string_view, 14> kRegions = {"asia", "au", "cae", "eu", "in", "jp", "ru",
                                                       "rue",  "za", "sa",  "kr", "tr", "us", "usw"};
constexpr std::string_view kDefaultRegion = "eu";

// Actor numbers count from 1. What this one owns belongs to whoever is the master client.
constexpr int kRoomActor = 0;

// A view's id is its creator's actor number (kRoomActor for a view of the scene) and a serial number from 1, so each
// client can name a new object without asking.
constexpr int kActorBits = 4;
constexpr int kMaxSceneViews = 256;
constexpr int kMaxViewSerial = 1 << 24;
constexpr int MakeViewId(int creator, int serial) { return serial << kActorBits | creator; }
constexpr int ViewCreator(int view) { return view & ((1 << kActorBits) - 1); }
constexpr int ViewSerial(int view) { return view >> kActorBits; }

enum class DisconnectReason : std::uint8_t {
  Lost,
  Requested,
  Unreachable,
  BadTicket,
  WrongVersion,
  UnknownRegion,
  Kicked,
  BadMessage,
  OverLimit,
  ShuttingDown,
  Count
};

enum class Refusal : std::uint8_t {
  NoSuchRoom,
  RoomFull,
  RoomClosed,
  NameTaken,
  TooManyRooms,
  BadOptions,
  InRoom,
  Count
};

// A sentence for the player or the log.
std::string_view Describe(DisconnectReason reason);
std::string_view Describe(Refusal refusal);

struct RoomOptions {
  int maxPlayers = kMaxRoomPlayers;  // 1 to kMaxRoomPlayers, kept seats included
  bool open = true;                  // may be joined
  bool visible = true;               // is listed in the lobby
  int playerTtlMs = 0;               // how long the seat of a member who left is kept
  bool cleanUpOnLeave = true;        // off: a leaver's objects and buffered calls stay, and pass to the master client
  Properties properties;

  void Fields(auto& wire) { wire(maxPlayers, open, visible, playerTtlMs, cleanUpOnLeave, properties); }
};

struct RoomListing {
  std::string name;
  int players = 0;
  int maxPlayers = 0;

  bool operator==(const RoomListing&) const = default;
  void Fields(auto& wire) { wire(AtMost(kMaxNameBytes, name), players, maxPlayers); }
};

struct RoomMember {
  int actor = 0;
  std::string nickname;
  Properties properties;

  void Fields(auto& wire) { wire(actor, AtMost(kMaxNameBytes, nickname), properties); }
};

struct NewObject {
  int view = 0;
  std::uint32_t templateHash = 0;  // NameHash of its path
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};

  void Fields(auto& wire) { wire(view, templateHash, position, rotation); }
};

enum class CallTarget : std::uint8_t { Others, OthersBuffered, Master, All, Count };

struct CallBody {
  int view = 0;
  std::uint16_t id = 0;  // stands for the name
  Bytes arguments;
  std::uint8_t times = 1;  // the receivers run it this often in a row: 1 to kMaxCallTimes

  void Fields(auto& wire) { wire(view, id, AtMost(kMaxArgumentBytes, arguments), times); }
};

// What the relay vouches for: who sent a call, and what that client was at the call's place in the room's order.
class CallStamp {
 public:
  CallStamp() = default;
  CallStamp(int sender, bool master, bool owner, CallTarget target)
      : bits(static_cast<std::uint8_t>(sender | master << 4 | owner << 5 | static_cast<int>(target) << 6)) {}

  int Sender() const { return bits & 15; }
  bool FromMaster() const { return bits >> 4 & 1; }
  bool FromOwner() const { return bits >> 5 & 1; }
  CallTarget Target() const { return static_cast<CallTarget>(bits >> 6); }

  void Fields(auto& wire) { wire(bits); }

 private:
  std::uint8_t bits = 0;
};

// One record of a view's streams. It may be lost, and the newest wins.
struct ViewState {
  int view = 0;
  Bytes state;

  void Fields(auto& wire) { wire(view, AtMost(kMaxStateBytes, state)); }
};

}  // namespace windup::protocol
