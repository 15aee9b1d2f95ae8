/*
 * Finds the pairs that overlap in this step and compares them with those of the step before, which
 * decides between exit, stay and enter. Pairs are matched by the spells of their colliders, so one
 * that was switched off and on again counts as a newcomer.
 */
#include "platform/physics/trigger_tracker.h"

#include <algorithm>

namespace windup {
namespace {

bool ArePartsOfOneThing(const Collider& a, const Collider& b) {
  // Two colliders without a body are not one thing just because both have none.
  return a.object == b.object || (a.Body() && a.Body() == b.Body());
}

}  // namespace

void TriggerTracker::Step(ColliderIndex& index) {
  const std::vector<Pair> before = std::exchange(pairs, FindPairs(index));
  for (const Pair& pair : before) {
    // A destroyed collider has no object left to name, so its pair ends without an exit.
    if (Holds(pairs, pair) || !pair.trigger.collider || !pair.other.collider) continue;
    Tell(pair, &Component::OnTriggerExit);
  }
  for (const Pair& pair : pairs) {
    // An earlier hook may have switched either of them off.
    if (!pair.trigger.IsStillOn() || !pair.other.IsStillOn()) continue;
    Tell(pair, Holds(before, pair) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
  }
}

std::vector<TriggerTracker::Pair> TriggerTracker::FindPairs(ColliderIndex& index) {
  index.Refresh();
  std::vector<Pair> found;
  for (const Volume* volume : index.Triggers()) {
    const Collider& trigger = volume->collider;
    const auto notices = [&trigger](const Collider& other) {
      // Two triggers would find each other twice. With ranks 3 and 7, the pair is kept only when 3
      // is the one searching.
      const bool isOthersTurn = other.IsTrigger() && other.GetVolume().rank < trigger.GetVolume().rank;
      return !isOthersTurn && !ArePartsOfOneThing(trigger, other) && trigger.Meets(other);
    };
    const auto scenery = trigger.noticesScenery ? ColliderIndex::Scenery::Include : ColliderIndex::Scenery::Skip;
    for (const Volume* other : index.Within(volume->bounds, notices, scenery)) {
      if (Overlaps(*volume, *other)) found.push_back({Party(*volume), Party(*other)});
    }
  }
  // `Holds` searches by halving and relies on this order, which is also the order of the hooks.
  std::ranges::sort(found, {}, &Pair::Key);
  return found;
}

bool TriggerTracker::Holds(const std::vector<Pair>& sorted, const Pair& pair) {
  return std::ranges::binary_search(sorted, pair.Key(), {}, &Pair::Key);
}

// Both hear of it, even if the first one's hook switches the second off.
void TriggerTracker::Tell(const Pair& pair, TriggerHook hook) {
  const bool otherHears = pair.other.IsStillOn();
  if (pair.trigger.IsStillOn()) Notify(*pair.trigger.collider, hook, *pair.other.collider->object);
  if (otherHears) Notify(*pair.other.collider, hook, *pair.trigger.collider->object);
}

}  // namespace windup
