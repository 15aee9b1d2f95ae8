#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/clock.h"
#include "protocol/relay/messages.h"
#include "server/relay/relay_session.h"

namespace windup::server {

// One room: its seats and properties, and the objects, buffered calls and latest states of its present level. A request
// that the sender has no right to is ignored, since an honest client can lose that right while the request is under
// way.
class Room {
 public:
  Room(std::string name, protocol::RoomOptions options, const Clock& clock)
      : name(std::move(name)), options(std::move(options)), clock(clock) {}

  std::optional<protocol::Refusal> Join(RelaySession& session, protocol::Properties properties);
  void Leave(RelaySession& session, bool keepSeat);

  const std::string& Name() const { return name; }
  bool IsDeserted() const { return master == protocol::kRoomActor; }
  // Nothing while it is closed or hidden.
  std::optional<protocol::RoomListing> Listing() const;

  void Handle(RelaySession& from, const protocol::request::SetPlayerProperties& request);
  void Handle(RelaySession& from, const protocol::request::SetRoomProperties& request);
  void Handle(RelaySession& from, const protocol::request::SetRoomAccess& request);
  void Handle(RelaySession& from, const protocol::request::Kick& request);

  void Handle(RelaySession& from, const protocol::request::LoadLevel& request);
  void Handle(RelaySession& from, const protocol::request::EnterLevel& request);
  void Handle(RelaySession& from, const protocol::request::Create& request);
  void Handle(RelaySession& from, const protocol::request::Destroy& request);
  void Handle(RelaySession& from, const protocol::request::Call& request);
  void Handle(RelaySession& from, const protocol::ViewState& state);

 private:
  struct Seat {
    RelaySession* session = nullptr;
    protocol::Properties properties;
    std::string keptFor;  // player id of the member who left it
    double keptUntil = 0;
    int lastViewSerial = 0;
    int objects = 0;                // that its holder owns
    std::size_t bufferedBytes = 0;  // of its holder's calls
  };

  struct BufferedEvent {
    int view;
    int author;  // of a call; kRoomActor for a creation, and once the author has left
    protocol::Event event;
    std::size_t bytes;
  };

  bool IsKept(const Seat& seat) const { return !seat.session && clock.Seconds() < seat.keptUntil; }
  std::optional<int> FindSeatFor(const std::string& playerId) const;
  protocol::RoomMember MemberAt(int actor) const;
  void SendToAll(const protocol::Event& event, const RelaySession* except = nullptr);

  bool IsInLevel(const RelaySession& session) const { return session.levelVisit == level.visit; }
  // The actor that decides for the view; nothing if there is no such view.
  std::optional<int> ControllerOf(int view) const;
  void Buffer(int view, int author, protocol::Event event);
  void Unbuffer(const std::function<bool(const BufferedEvent&)>& matches);
  void RemoveObject(int view);
  void ReleaseBelongings(int actor);
  void SendLevel(RelaySession& to) const;
  void SendStates(RelaySession& to) const;

  std::string name;
  protocol::RoomOptions options;
  const Clock& clock;
  std::array<Seat, protocol::kMaxRoomPlayers + 1> seats;  // by actor number
  int master = protocol::kRoomActor;

  protocol::event::LevelChanged level;
  std::map<int, int> owners;              // by view
  std::map<int, protocol::Bytes> states;  // by view, encoded
  std::vector<BufferedEvent> buffered;
  std::size_t bufferedBytes = 0;
};

}  // namespace windup::server
