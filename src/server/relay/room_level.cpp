/*
 * Keeps what a room holds for its present level and replays it to those who come later. Creations
 * and calls are checked, buffered where a later joiner needs them, and sent on, while a state just
 * replaces the one before it. LoadLevel drops all of this and raises the visit number, and a
 * member counts as in the level once EnterLevel has named that number. The byte and object counts
 * must change together with the buffer and the owners.
 */
#include <algorithm>

#include "protocol/relay/wire_writer.h"
#include "server/relay/room.h"

namespace windup::server {

using namespace protocol;

namespace {

constexpr int kMaxObjectsPerMember = 512;
constexpr std::size_t kMaxBufferedPerMember = 32 << 10;
// Leavers' events add up beyond the members' shares. Past this they are passed on, but not kept for later joiners.
constexpr std::size_t kMaxBufferedPerRoom = 512 << 10;
constexpr std::size_t kMaxObjectsPerRoom = 8192;

}  // namespace

void Room::Handle(RelaySession& from, const request::LoadLevel& request) {
  if (from.actor != master) return;
  // The new number puts every member outside the level until it enters. View serials are not
  // reset, so a late request for an old object cannot hit a new one.
  level = {request.level, level.visit + 1};
  owners.clear();
  states.clear();
  buffered.clear();
  bufferedBytes = 0;
  for (Seat& seat : seats) {
    seat.objects = 0;
    seat.bufferedBytes = 0;
  }
  SendToAll(level);
}

void Room::Handle(RelaySession& from, const request::EnterLevel& request) {
  if (request.visit != level.visit || IsInLevel(from)) return;
  from.levelVisit = request.visit;
  // Events reach members who are still loading, but states do not, so the latest ones are made up
  // for here.
  SendStates(from);
}

void Room::Handle(RelaySession& from, const request::Create& request) {
  Seat& seat = seats[from.actor];
  const int view = request.object.view;
  const int serial = ViewSerial(view);
  if (ViewCreator(view) != from.actor || serial != seat.lastViewSerial + 1 || serial > kMaxViewSerial) {
    return from.End(DisconnectReason::BadMessage);
  }
  // Counted even if the creation is then ignored, because the client has used the number. If 5
  // arrives just after a level change, 6 must still be accepted next.
  seat.lastViewSerial = serial;
  if (!IsInLevel(from)) return;
  if (seat.objects >= kMaxObjectsPerMember || owners.size() >= kMaxObjectsPerRoom) {
    return from.End(DisconnectReason::OverLimit);
  }

  const event::Created created{request.object, from.actor};
  // Buffered without an author, so it neither uses up the creator's share of call bytes nor goes
  // away with the creator's calls.
  Buffer(view, kRoomActor, created);
  owners[view] = from.actor;
  ++seat.objects;
  SendToAll(created, &from);
}

void Room::Handle(RelaySession& from, const request::Destroy& request) {
  // Views of the scene have a controller but no owner entry, and RemoveObject needs one.
  if (!owners.contains(request.view) || ControllerOf(request.view) != from.actor) return;
  RemoveObject(request.view);
  SendToAll(event::Destroyed{request.view}, &from);
}

void Room::Handle(RelaySession& from, const request::Call& request) {
  if (request.body.times < 1 || request.body.times > kMaxCallTimes) return from.End(DisconnectReason::BadMessage);
  const auto controller = ControllerOf(request.body.view);
  if (!IsInLevel(from) || !controller) return;
  const CallStamp stamp(from.actor, from.actor == master, from.actor == controller, request.target);
  const Event called = event::Called{stamp, request.body};
  // The sender is a member, so the room has a master and that seat has a session.
  if (request.target == CallTarget::Master) return seats[master].session->Send(called);
  if (request.target == CallTarget::OthersBuffered) {
    // Checked before adding, so the last call may go somewhat past the share.
    if (seats[from.actor].bufferedBytes >= kMaxBufferedPerMember) return from.End(DisconnectReason::OverLimit);
    Buffer(request.body.view, from.actor, called);
  }
  SendToAll(called, request.target == CallTarget::All ? nullptr : &from);
}

void Room::Handle(RelaySession& from, const ViewState& state) {
  if (!IsInLevel(from) || ControllerOf(state.view) != from.actor) return;
  Bytes& encoded = states[state.view];
  encoded.clear();
  WireWriter{encoded}(state);
  for (const Seat& seat : seats) {
    if (seat.session && seat.session != &from && IsInLevel(*seat.session)) seat.session->SendState(encoded);
  }
}

std::optional<int> Room::ControllerOf(int view) const {
  // Scene views are recognised by their number alone and need no entry in owners. The master
  // decides for them, as it does for objects whose owner has left.
  const bool ofScene = view > 0 && ViewCreator(view) == kRoomActor && ViewSerial(view) <= kMaxSceneViews;
  if (ofScene) return master;
  const auto found = owners.find(view);
  if (found == owners.end()) return std::nullopt;
  return found->second == kRoomActor ? master : found->second;
}

void Room::Buffer(int view, int author, Event event) {
  const std::size_t bytes = EncodeEvent(event).size();
  if (bufferedBytes + bytes > kMaxBufferedPerRoom) return;
  bufferedBytes += bytes;
  if (author != kRoomActor) seats[author].bufferedBytes += bytes;
  // The size is stored because ReleaseBelongings may alter the event later, and Unbuffer must
  // subtract exactly what was added here.
  buffered.push_back({view, author, std::move(event), bytes});
}

void Room::RemoveObject(int view) {
  // The view must have an owner entry, since an empty node has no mapped value.
  const int owner = owners.extract(view).mapped();
  if (owner != kRoomActor) --seats[owner].objects;
  states.erase(view);
  Unbuffer([view](const BufferedEvent& entry) { return entry.view == view; });
}

void Room::Unbuffer(const std::function<bool(const BufferedEvent&)>& matches) {
  std::erase_if(buffered, [&](const BufferedEvent& entry) {
    if (!matches(entry)) return false;
    bufferedBytes -= entry.bytes;
    if (entry.author != kRoomActor) seats[entry.author].bufferedBytes -= entry.bytes;
    return true;
  });
}

void Room::ReleaseBelongings(int actor) {
  // Collected first, because RemoveObject erases from the map that the loop walks.
  std::vector<int> owned;
  for (auto& [view, owner] : owners) {
    if (owner != actor) continue;
    owner = kRoomActor;
    owned.push_back(view);
  }
  if (options.cleanUpOnLeave) {
    for (const int view : owned) {
      RemoveObject(view);
      SendToAll(event::Destroyed{view});
    }
    Unbuffer([actor](const BufferedEvent& entry) { return entry.author == actor; });
  }
  for (BufferedEvent& entry : buffered) {
    // From here on the bytes count for the room alone. Otherwise, unbuffering the call later would
    // subtract them from the seat's next holder.
    if (entry.author == actor) entry.author = kRoomActor;
    if (auto* created = std::get_if<event::Created>(&entry.event)) created->owner = owners.at(entry.view);
  }
}

// The buffer is in order of arrival, so an object's creation comes before the calls on it. Join
// has just set levelVisit to 0, so the states follow at once only while the room's visit is 0 too;
// otherwise EnterLevel brings them.
void Room::SendLevel(RelaySession& to) const {
  if (level.visit > 0) to.Send(level);
  for (const BufferedEvent& entry : buffered) to.Send(entry.event);
  if (IsInLevel(to)) SendStates(to);
}

void Room::SendStates(RelaySession& to) const {
  for (const auto& [view, state] : states) to.SendState(state);
}

}  // namespace windup::server
