#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/realtime/net_view.h"
#include "platform/realtime/outbox.h"
#include "platform/world/scenes.h"
#include "platform/world/signal.h"
#include "platform/world/system.h"
#include "platform/world/template.h"
#include "protocol/relay/relay_connection.h"

namespace windup {

using protocol::DisconnectReason;
using protocol::Properties;
using protocol::RoomListing;
using protocol::RoomMember;
using protocol::RoomOptions;

// Where a region's relay is ("host:port"), and the ticket that gets this player in.
struct RelayPass {
  std::string address;
  std::string ticket;
};
// Answers with nothing when no pass can be had.
using RelayPassSource = std::function<void(const std::string& region, Callback<std::optional<RelayPass>> answer)>;

// The client of the multiplayer service: `Current<Realtime>()`. Requests return at once; what comes of them, and what
// the other players do, arrives through the signals at the start of a frame, and waits while a scene loads.
class Realtime final : public System {
 public:
  static constexpr int kSendRate = protocol::RelayConnection::kSendRate;  // stream records a second
  static constexpr int kNoActor = -1;

  struct Room {
    std::string name;
    RoomOptions options;  // as they are now, with the room's properties
  };

  // One that can only play offline.
  Realtime() : Realtime(nullptr, {}) {}
  Realtime(std::shared_ptr<protocol::Dialer> dialer, RelayPassSource passSource);

  // Connection

  // To the region used last, or the default one. Both end an earlier connection and the offline mode.
  void Connect() { Connect(region); }
  void Connect(std::string regionCode);
  // Takes effect at once; calls that were sent before still reach the room.
  void Disconnect();
  // Offline, this client is alone, without a room, the master client and the owner of every view.
  void SetOffline(bool on);

  bool IsConnecting() const { return connecting; }
  // False offline.
  bool IsConnected() const { return connection && !connecting; }
  bool IsOffline() const { return offline; }
  const std::string& Region() const { return region; }
  int PingMs() const;
  // Online it is the account's display name, whatever was set.
  const std::string& Nickname() const { return self.nickname; }
  void SetNickname(std::string nickname);

  // Ready for a room: after connecting, after leaving a room and on going offline.
  Signal<> onConnected;
  // Also when connecting fails. `onRoomLeft` comes first if there was a room.
  Signal<DisconnectReason> onDisconnected;

  // Lobby

  void JoinLobby();
  void LeaveLobby();
  bool InLobby() const { return inLobby; }

  Signal<> onLobbyJoined;
  Signal<> onLobbyLeft;
  // Each time all the open and visible rooms, by name.
  Signal<const std::vector<RoomListing>&> onRoomList;

  // Room

  void CreateRoom(std::string_view name, RoomOptions options = {});
  void JoinRoom(std::string_view name);
  // Also gives up a room that is still being created or joined.
  void LeaveRoom();

  bool InRoom() const { return room.has_value(); }
  // Null outside a room.
  const Room* CurrentRoom() const { return room ? &*room : nullptr; }
  // By actor number. Offline it is the local player alone; otherwise empty outside a room.
  const std::vector<RoomMember>& Players() const { return players; }
  int PlayerCount() const { return static_cast<int>(players.size()); }
  const RoomMember* FindPlayer(int actor) const;
  // From 1; kNoActor when neither in a room nor offline.
  int LocalActor() const { return room || offline ? self.actor : kNoActor; }
  // When the connection ends in a room, these and the views' owners stay as they were until the scene ends.
  int MasterActor() const { return offline ? self.actor : master; }
  bool IsMaster() const { return MasterActor() == self.actor; }

  // They hold for later rooms too. `Players` shows them once the relay has passed them to everyone.
  void SetPlayerProperties(const Properties& changes);
  // These four are the master client's; from another they have no effect.
  void SetRoomProperties(const Properties& changes);
  void SetRoomAccess(bool open, bool visible);
  void Kick(int actor);
  // Loads the scene here and on every member that follows levels, also those who join later.
  void LoadLevel(int buildIndex);

  void SetFollowsLevel(bool on) { followsLevel = on; }
  // 0 to 1, of the last level.
  float LevelProgress() const { return levelLoad ? levelLoad->progress : 0; }

  Signal<> onRoomJoined;
  Signal<> onRoomLeft;
  // With a sentence for the player.
  Signal<const std::string&> onCreateRefused;
  Signal<const std::string&> onJoinRefused;
  Signal<const RoomMember&> onPlayerJoined;
  // By then its views have their new owner, and `onMasterChanged` has been raised if it was the master client.
  Signal<const RoomMember&> onPlayerLeft;
  // Also when going offline in mid-match makes this client the master.
  Signal<> onMasterChanged;
  // With the values that changed. The sender hears them too.
  Signal<const RoomMember&, const Properties&> onPlayerProperties;
  Signal<const Properties&> onRoomProperties;

  // Objects

  // Creates a registered template (see `Templates`) on every client; this one owns it. Throws if there is no such
  // template, or its root has no `NetView`.
  Object& Create(std::string_view path, Vec3 position = kZero, Quat rotation = kNoRotation);
  // Destroys an object of this client's on every client.
  void Destroy(Object& object);
  NetView* FindView(int id) const;

  // Tells `From::Attacker` the view of the character with a player id (null if none), for as long as `owner` lives.
  void SetAttackerLookup(const Referable* owner, std::function<const NetView*(int playerId)> lookup);

  void Service() override;
  void Send() override;

 private:
  friend class NetView;

  struct Closing {
    std::unique_ptr<protocol::RelayConnection> connection;
    double deadline;
  };

  struct HeldState {
    protocol::Bytes state;
    double receivedAt;
  };

  void Dial(const std::optional<RelayPass>& pass);
  void EndConnection(DisconnectReason reason);
  void Receive();
  // Leaves in this frame rather than at the next send tick.
  void Ask(protocol::Request request);
  void FlushOutbox();
  void ExitRoom();
  void ForgetPlace();

  Object* Build(const Template& recipe, const protocol::NewObject& made, int owner);
  void Remove(NetView& view);
  void SendStates();
  void ApplyStates();

  void Dispatch(const protocol::Event& event);
  void Handle(const protocol::event::Welcome& event);
  void Handle(const protocol::event::RoomList& event);
  void Handle(const protocol::event::CreateRefused& event);
  void Handle(const protocol::event::JoinRefused& event);
  void Handle(const protocol::event::RoomJoined& event);
  void Handle(const protocol::event::RoomLeft& event);
  void Handle(const protocol::event::MemberJoined& event);
  void Handle(const protocol::event::MemberLeft& event);
  void Handle(const protocol::event::PlayerPropertiesSet& event);
  void Handle(const protocol::event::RoomPropertiesSet& event);
  void Handle(const protocol::event::RoomAccessSet& event);
  void Handle(const protocol::event::LevelChanged& event);
  void Handle(const protocol::event::Created& event);
  void Handle(const protocol::event::Destroyed& event);
  void Handle(const protocol::event::Called& event);

  const Clock& clock;
  std::shared_ptr<protocol::Dialer> dialer;
  RelayPassSource passSource;
  std::string region{protocol::kDefaultRegion};
  bool offline = false;
  bool connecting = false;
  int attempt = 0;  // tells a stale pass from the one asked for last
  std::unique_ptr<protocol::RelayConnection> connection;
  std::vector<Closing> closing;

  std::deque<protocol::Event> inbox;
  Outbox outbox;
  bool urgent = false;
  double nextTick = 0;

  bool inLobby = false;
  std::optional<Room> room;
  std::deque<bool> unansweredLeaves;  // whether each gave up a room
  std::vector<RoomMember> players;
  RoomMember self{.actor = 1};
  int master = kNoActor;

  bool followsLevel = false;
  std::optional<int> askedLevel;
  std::shared_ptr<const SceneLoad> levelLoad;

  std::map<int, Ref<NetView>> views;
  std::map<int, HeldState> heldStates;  // by view, which may not be here yet
  int lastViewSerial = 0;
  Ref<const Referable> attackerLookupOwner;
  std::function<const NetView*(int)> attackerLookup;
};

}  // namespace windup
