#pragma once

#include <utility>
#include <vector>

#include "platform/physics/collider_index.h"
#include "platform/physics/notify.h"

namespace windup {

// Compares what overlaps the triggers with what did a step ago, and runs the hooks: exits first.
class TriggerTracker {
 public:
  void Step(ColliderIndex& index);

 private:
  // A collider during one spell of being switched on.
  struct Party {
    explicit Party(const Volume& volume) : collider(volume.collider), spell(volume.spell) {}
    bool IsStillOn() const { return collider && collider->GetVolume().spell == spell; }

    Ref<Collider> collider;
    std::uint64_t spell;
  };

  struct Pair {
    std::pair<std::uint64_t, std::uint64_t> Key() const { return {trigger.spell, other.spell}; }

    Party trigger;
    Party other;
  };

  static std::vector<Pair> FindPairs(ColliderIndex& index);
  static bool Holds(const std::vector<Pair>& sorted, const Pair& pair);
  static void Tell(const Pair& pair, TriggerHook hook);

  std::vector<Pair> pairs;  // sorted by key
};

}  // namespace windup
