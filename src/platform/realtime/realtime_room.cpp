/*
 * Keeps the client's picture of the lobby, the room, its members and its master. Most methods only
 * send a request, and the state changes when the matching event arrives. Leaving is different: the
 * room is given up at once, and `unansweredLeaves` remembers which answers are still due, so that
 * late answers to earlier requests are ignored.
 */
#include <algorithm>

#include "platform/realtime/realtime.h"
#include "platform/world/runtime.h"

namespace windup {

using namespace protocol;

namespace {

constexpr char kNotConnected[] = "You are not connected to the server.";

}  // namespace

void Realtime::JoinLobby() {
  if (!IsConnected() || room || inLobby) return;
  inLobby = true;
  Ask(request::WatchLobby{true});
  onLobbyJoined.Emit();
}

void Realtime::LeaveLobby() {
  if (!inLobby) return;
  inLobby = false;
  Ask(request::WatchLobby{false});
  onLobbyLeft.Emit();
}

void Realtime::Handle(const event::RoomList& event) {
  if (inLobby) onRoomList.Emit(event.rooms);
}

void Realtime::CreateRoom(std::string_view name, RoomOptions options) {
  // Without a connection the refusal is raised at once, through the same signal as a refusal by
  // the relay.
  if (!IsConnected()) return onCreateRefused.Emit(kNotConnected);
  Ask(request::CreateRoom{ToPlainText(name, kMaxNameBytes), std::move(options), self.properties});
}

void Realtime::JoinRoom(std::string_view name) {
  if (!IsConnected()) return onJoinRefused.Emit(kNotConnected);
  Ask(request::JoinRoom{ToPlainText(name, kMaxNameBytes), self.properties});
}

void Realtime::Handle(const event::CreateRefused& event) {
  if (unansweredLeaves.empty()) onCreateRefused.Emit(std::string(Describe(event.reason)));
}

void Realtime::Handle(const event::JoinRefused& event) {
  if (unansweredLeaves.empty()) onJoinRefused.Emit(std::string(Describe(event.reason)));
}

void Realtime::Handle(const event::RoomJoined& event) {
  // After `JoinRoom` and a quick `LeaveRoom`, the answer to the join can still arrive. Accepting
  // it would put the client back in a room it has given up.
  if (!unansweredLeaves.empty()) return;
  inLobby = false;
  room = Room{event.name, event.options};
  players = event.members;
  self.actor = event.actor;
  master = event.master;
  // `Create` numbers on from here: after 7 the next view gets serial 8. A negative value counts as
  // 0.
  lastViewSerial = std::clamp(event.lastViewSerial, 0, kMaxViewSerial);
  onRoomJoined.Emit();
}

void Realtime::LeaveRoom() {
  if (!IsConnected()) return;
  // Noted before `ExitRoom` clears the room. Two calls in a row in a room queue true and then
  // false, so only the first answer raises the signals.
  unansweredLeaves.push_back(InRoom());
  Ask(request::LeaveRoom{});
  ExitRoom();
  master = kNoActor;
}

void Realtime::Handle(const event::RoomLeft&) {
  if (unansweredLeaves.empty()) return;
  const bool hadRoom = unansweredLeaves.front();
  unansweredLeaves.pop_front();
  if (!hadRoom) return;
  onRoomLeft.Emit();
  onConnected.Emit();
}

// Leaves `master`, `self` and the views alone; `LeaveRoom` resets the master itself.
void Realtime::ExitRoom() {
  room.reset();
  players.clear();
  askedLevel.reset();
  heldStates.clear();
}

void Realtime::ForgetPlace() {
  self.actor = 1;
  master = kNoActor;
  // Offline, the player list holds just this client, so a change of its own properties finds an
  // entry to update.
  if (offline) players = {self};
}

// The result points into `players`, so do not keep it across a join or a leave.
const RoomMember* Realtime::FindPlayer(int actor) const {
  const auto found = std::ranges::find(players, actor, &RoomMember::actor);
  return found == players.end() ? nullptr : &*found;
}

void Realtime::Handle(const event::MemberJoined& event) {
  // Keeps the list sorted by actor: 4 goes between 3 and 6.
  players.insert(std::ranges::upper_bound(players, event.member.actor, {}, &RoomMember::actor), event.member);
  // The newcomer has heard none of the values that have stopped changing.
  outbox.ForgetRestatements();
  for (const auto& [id, view] : views) view->lastState.clear();
  onPlayerJoined.Emit(event.member);
}

void Realtime::Handle(const event::MemberLeft& event) {
  const auto found = std::ranges::find(players, event.actor, &RoomMember::actor);
  if (found == players.end()) return;
  // Taken out before the erase, because the signal at the end still needs it.
  const RoomMember leaver = std::move(*found);
  players.erase(found);
  for (const auto& [id, view] : views) {
    if (view->owner == leaver.actor) view->owner = kRoomActor;
  }
  // The new master is in place, and the leaver gone from `players`, before either signal is
  // raised.
  if (std::exchange(master, event.master) != event.master) onMasterChanged.Emit();
  onPlayerLeft.Emit(leaver);
}

void Realtime::SetPlayerProperties(const Properties& changes) {
  // Merging into the own copy comes first, so a change that does not fit is never sent.
  if (!self.properties.Merge(changes)) return Log::Error("A player cannot have that many properties");
  // Sent outside a room too, as one may be under way.
  if (IsConnected()) Ask(request::SetPlayerProperties{changes});
  if (offline) Handle(event::PlayerPropertiesSet{self.actor, changes});
}

void Realtime::Handle(const event::PlayerPropertiesSet& event) {
  const auto found = std::ranges::find(players, event.actor, &RoomMember::actor);
  if (found == players.end()) return;
  found->properties.Merge(event.changes);
  // Handlers get a copy, which stays valid even if they change `players`.
  onPlayerProperties.Emit(RoomMember(*found), event.changes);
}

void Realtime::SetRoomProperties(const Properties& changes) {
  if (room) Ask(request::SetRoomProperties{changes});
}

void Realtime::Handle(const event::RoomPropertiesSet& event) {
  room->options.properties.Merge(event.changes);
  onRoomProperties.Emit(event.changes);
}

void Realtime::SetRoomAccess(bool open, bool visible) {
  if (room) Ask(request::SetRoomAccess{open, visible});
}

void Realtime::Handle(const event::RoomAccessSet& event) {
  room->options.open = event.open;
  room->options.visible = event.visible;
}

void Realtime::Kick(int actor) {
  if (room) Ask(request::Kick{actor});
}

// In a room the master client too loads only when the relay says so: the change has one place in the room's order.
void Realtime::LoadLevel(int buildIndex) {
  // In a room, a call by anyone but the master does nothing.
  if (!room) {
    levelLoad = Current<Scenes>().Load(buildIndex);
  } else if (IsMaster()) {
    levelLoad.reset();
    askedLevel = buildIndex;
    Ask(request::LoadLevel{buildIndex});
  }
}

void Realtime::Handle(const event::LevelChanged& event) {
  heldStates.clear();
  outbox.ForgetRestatements();
  // Sent for every change, whether or not the level is loaded below.
  Ask(request::EnterLevel{event.visit});
  // If level 3 was asked for and 2 arrives first, the request for 3 stays open, and 2 is loaded
  // only if this client follows levels and has that scene.
  const bool asked = askedLevel == event.level;
  if (asked) askedLevel.reset();
  Scenes& scenes = Current<Scenes>();
  if (asked || (followsLevel && scenes.Has(event.level))) levelLoad = scenes.Load(event.level);
}

}  // namespace windup
