/*
 * Keeps the volumes in two bounding trees, one for scenery and one for the rest, and searches
 * them. Adding or moving a collider only queues its volume as stale; the next search or `Refresh`
 * works through the queue, bringing shape, pose and bounds up to date with the transform. Each
 * search sorts what it finds by rank, so results do not depend on how the trees happen to be laid
 * out.
 */
#include "platform/physics/collider_index.h"

#include <algorithm>
#include <utility>

#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/world/object.h"

namespace windup {
namespace {

constexpr float kScaleTolerance = 1e-3f;
constexpr double kLeafSlack = 0.5;  // how far a collider moves before its leaf has to
constexpr float kSearchSlack = 0.01f;

struct Collector : btDbvt::ICollide {
  explicit Collector(const ColliderIndex::Filter& accept) : accept(accept) {}

  using btDbvt::ICollide::Process;
  void Process(const btDbvtNode* leaf) override {
    auto* volume = static_cast<Volume*>(leaf->data);
    // A leaf can be wider than its volume by the slack, so the volume's own bounds are tested
    // again. `Along` sets no bounds and takes what the ray test yields.
    if ((!bounds || Intersect(*bounds, volume->bounds)) && accept(volume->collider)) found.push_back(volume);
  }

  std::vector<Volume*> InOrderOfRank() {
    std::ranges::sort(found, {}, &Volume::rank);
    return std::move(found);
  }

  const ColliderIndex::Filter& accept;
  const btDbvtVolume* bounds = nullptr;
  std::vector<Volume*> found;
};

}  // namespace

void ColliderIndex::Add(Volume& volume) {
  // The spell is new each time, while the rank stays as first given. A collider added third has 3
  // for both; if it comes back after five have been added, its spell is 6 and its rank still 3.
  // Counting starts at 1, because 0 means not in the index.
  volume.spell = ++lastSerial;
  if (volume.rank == 0) volume.rank = volume.spell;
  if (volume.collider.IsTrigger()) triggers.push_back(&volume);
  MarkStale(volume);
}

void ColliderIndex::Remove(Volume& volume) {
  volume.spell = 0;
  if (volume.collider.IsTrigger()) std::erase(triggers, &volume);
  // A volume left in the queue would be given a leaf again by the next `Refresh`.
  if (std::exchange(volume.stale, false)) std::erase(stale, &volume);
  if (volume.leaf) TreeOf(volume).remove(std::exchange(volume.leaf, nullptr));
}

void ColliderIndex::MarkStale(Volume& volume) {
  // The flag keeps a volume in the queue once, however often it moves between two refreshes.
  if (!std::exchange(volume.stale, true)) stale.push_back(&volume);
}

void ColliderIndex::Refresh() {
  for (Volume* volume : stale) Place(*volume);
  stale.clear();
}

void ColliderIndex::Place(Volume& volume) {
  const Object& object = *volume.collider.object;
  // Moving and turning reuse the built shape. The scale is compared with the one it was built at,
  // so slow growth adds up until it passes the tolerance.
  if (!volume.shape.geometry || Distance(object.Scale(), volume.builtAtScale) > kScaleTolerance) {
    volume.shape = BuildScaledShape(volume.collider.GetShape(), object.Scale());
    volume.builtAtScale = object.Scale();
  }
  volume.pose = ToBullet(object.Position(), object.Rotation()) * volume.shape.offset;
  volume.shape.geometry->getAabb(volume.pose, volume.bounds.tMins(), volume.bounds.tMaxs());
  volume.stale = false;

  // `update` widens the bounds it is given when the leaf has to move, so it gets a copy and the
  // volume's own stay tight.
  if (btDbvtVolume leafBounds = volume.bounds; volume.leaf) {
    TreeOf(volume).update(volume.leaf, leafBounds, kLeafSlack);
  } else {
    volume.leaf = TreeOf(volume).insert(leafBounds, &volume);
  }
}

btDbvt& ColliderIndex::TreeOf(const Volume& volume) {
  return volume.collider.GetKind() == Collider::Kind::Scenery ? scenery : others;
}

std::vector<Volume*> ColliderIndex::Within(const btDbvtVolume& bounds, const Filter& accept, Scenery with) {
  Refresh();
  Collector collector(accept);
  collector.bounds = &bounds;
  others.collideTVNoStackAlloc(others.m_root, bounds, stack, collector);
  if (with == Scenery::Include) scenery.collideTVNoStackAlloc(scenery.m_root, bounds, stack, collector);
  return collector.InOrderOfRank();
}

std::vector<Volume*> ColliderIndex::Around(const Probe& probe, const Filter& accept) {
  return Within(btDbvtVolume::FromCE(ToBullet(probe.centre), ToBullet(probe.Extent())), accept);
}

std::vector<Volume*> ColliderIndex::Along(const Sweep& sweep, const Filter& accept) {
  Refresh();
  const btVector3 from = ToBullet(sweep.probe.centre);
  const btVector3 to = from + ToBullet(sweep.direction * sweep.length);
  const btVector3 extent = ToBullet(sweep.probe.Extent() + kSearchSlack);
  btVector3 inverse;
  unsigned signs[3];
  for (int axis = 0; axis < 3; ++axis) {
    // Bullet's ray test wants the inverse of each component; an axis without movement gets a huge
    // number instead of a division by zero.
    inverse[axis] = sweep.direction[axis] == 0 ? BT_LARGE_FLOAT : 1.0 / sweep.direction[axis];
    signs[axis] = inverse[axis] < 0;
  }
  Collector collector(accept);
  // The length is a limit along the direction, which therefore must have length 1. The box of the
  // probe is added around the ray through its extent.
  for (const btDbvt* tree : {&scenery, &others})
    tree->rayTestInternal(tree->m_root, from, to, inverse, signs, sweep.length, -extent, extent, stack, collector);
  return collector.InOrderOfRank();
}

}  // namespace windup
