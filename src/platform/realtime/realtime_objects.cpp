/*
 * Creates and destroys the objects that clients share, and brings received calls and states to
 * their views. A local creation and a received one end in the same `Build`, which enters the view
 * in `views`; removals, calls and states then find it there by its id. Creations and removals go
 * through `outbox`, and only in a room, while states are queued on the connection directly.
 */
#include <stdexcept>

#include "platform/realtime/realtime.h"
#include "platform/world/runtime.h"
#include "platform/world/world.h"

namespace windup {

using protocol::kRoomActor;
namespace event = protocol::event;
namespace request = protocol::request;

namespace {

// A state can overtake the creation of its view, when that was lost and is sent again.
constexpr double kStateHoldSeconds = 5;

// Only the hash of a path travels, so the paths are hashed and compared in turn. The first match
// wins.
const Template* FindTemplate(std::uint32_t hash) {
  for (const auto& [path, recipe] : Current<Templates>().All()) {
    if (protocol::NameHash(path) == hash) return &recipe;
  }
  return nullptr;
}

// Encodes the object and reads it back, so the reader's own checks decide what is acceptable.
bool IsReadable(const protocol::NewObject& made) {
  const protocol::Bytes bytes = protocol::Encode(made);
  protocol::WireReader reader(bytes);
  reader.Read<protocol::NewObject>();
  return reader.Ok();
}

}  // namespace

Object& Realtime::Create(std::string_view path, Vec3 position, Quat rotation) {
  const Template* recipe = Current<Templates>().Find(path);
  if (!recipe) throw std::invalid_argument(fmt::format("there is no template {}", path));
  const protocol::NewObject made{protocol::MakeViewId(self.actor, lastViewSerial + 1), protocol::NameHash(path),
                                 position, glm::normalize(rotation)};
  if (!IsReadable(made)) throw std::invalid_argument(fmt::format("{} cannot be created outside the world", path));
  // The serial counts as used only now, so a refused creation leaves no gap in the numbers.
  ++lastViewSerial;
  // Before the creation hooks, which may send calls.
  if (room) outbox.Add(request::Create{made});
  Object* object = Build(*recipe, made, self.actor);
  if (!object) throw std::invalid_argument(fmt::format("the template {} has no view of its own", path));
  return *object;
}

void Realtime::Handle(const event::Created& event) {
  const Template* recipe = FindTemplate(event.object.templateHash);
  if (!recipe || !Build(*recipe, event.object, event.owner)) {
    Log::Info("Dropped an object from actor {}: not a networked template", event.owner);
  }
}

Object* Realtime::Build(const Template& recipe, const protocol::NewObject& made, int owner) {
  Object* built = nullptr;
  World::Current().Construct([&] {
    Object& root = Instantiate(recipe, made.position, made.rotation);
    NetView* view = root.Get<NetView>();
    // The root itself must carry a view that has no id yet. Otherwise the new object is hidden and
    // destroyed, and the caller gets null.
    if (!view || view->id != 0) {
      root.SetActive(false);
      return windup::Destroy(root);
    }
    view->id = made.view;
    view->owner = owner;
    views[made.view] = view;
    built = &root;
  });
  return built;
}

void Realtime::Destroy(Object& object) {
  const NetView* root = object.Get<NetView>();
  if (!root || !root->IsMine()) return Log::Error("{} is not this client's to destroy", object.name);
  for (NetView* view : object.GetAllInChildren<NetView>()) {
    // Skips a view that is not registered under its id, and one that another actor owns.
    if (FindView(view->id) != view || !view->IsMine()) continue;
    if (room) outbox.Add(request::Destroy{view->id});
    Remove(*view);
  }
}

void Realtime::Handle(const event::Destroyed& event) {
  if (NetView* view = FindView(event.view)) Remove(*view);
}

void Realtime::Remove(NetView& view) {
  // The entry goes first, while the view can still be asked for its id.
  views.erase(view.id);
  windup::Destroy(*view.object);
}

NetView* Realtime::FindView(int id) const {
  const auto found = views.find(id);
  return found == views.end() ? nullptr : found->second.Get();
}

void Realtime::Handle(const event::Called& event) {
  // Unlike a state, a call for an unknown view is dropped at once.
  if (NetView* view = FindView(event.body.view)) view->Receive(event.stamp, event.body);
}

void Realtime::SetAttackerLookup(const Referable* owner, std::function<const NetView*(int playerId)> lookup) {
  attackerLookupOwner = owner;
  attackerLookup = std::move(lookup);
}

void Realtime::SendStates() {
  for (const auto& [id, view] : views) {
    if (!view->IsMine()) continue;
    if (auto state = view->WriteState()) connection->Queue(protocol::ViewState{id, std::move(*state)});
  }
}

void Realtime::ApplyStates() {
  // The map is emptied before the loop, so a state can be put back without disturbing the
  // iteration. It keeps its first `receivedAt`: one received at second 10 is held until just
  // before second 15, then dropped.
  for (auto& [id, held] : std::exchange(heldStates, {})) {
    if (NetView* view = FindView(id)) {
      if (!view->IsMine()) view->ReadState(held.state);
    } else if (clock.Seconds() - held.receivedAt < kStateHoldSeconds) {
      heldStates.emplace(id, std::move(held));
    }
  }
}

}  // namespace windup
