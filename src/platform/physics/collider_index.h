#pragma once

#include <functional>
#include <vector>

#include "platform/physics/proximity.h"
#include "platform/physics/volume.h"

namespace windup {

// Finds the live colliders whose bounds lie near a place, in order of rank. A collider tells it when it has moved, so
// those that stand still cost nothing.
class ColliderIndex {
 public:
  using Filter = std::function<bool(const Collider&)>;
  enum class Scenery { Include, Skip };

  void Add(Volume& volume);
  void Remove(Volume& volume);
  void MarkStale(Volume& volume);
  // Catches up with the transforms. The searches do so by themselves.
  void Refresh();

  std::vector<Volume*> Within(const btDbvtVolume& bounds, const Filter& accept, Scenery with = Scenery::Include);
  std::vector<Volume*> Around(const Probe& probe, const Filter& accept);
  std::vector<Volume*> Along(const Sweep& sweep, const Filter& accept);

  const std::vector<Volume*>& Triggers() const { return triggers; }

 private:
  btDbvt& TreeOf(const Volume& volume);
  void Place(Volume& volume);

  btDbvt scenery;
  btDbvt others;
  btNodeStack stack;
  std::vector<Volume*> stale;
  std::vector<Volume*> triggers;
  std::uint64_t lastSerial = 0;
};

}  // namespace windup
