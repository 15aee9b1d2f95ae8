/*
 * Keeps static Bullet objects for solid colliders, keyed by spell. `Refresh` moves or drops those
 * already present and needs an index that is up to date; `Gather` then settles which ones belong.
 * Both mark entries as wanted and let `DropUnwanted` remove the rest.
 */
#include "platform/physics/obstacles.h"

namespace windup {

std::vector<btDbvtVolume> Obstacles::Refresh() {
  std::vector<btDbvtVolume> vacated;
  for (auto& [spell, obstacle] : bySpell) {
    const Collider* collider = obstacle.participant.collider.Get();
    // A collider switched off and on has another spell, and a rebuilt shape another geometry;
    // either way the old entry goes and `Gather` can add a new one.
    obstacle.wanted = collider && collider->GetVolume().spell == spell && !collider->IsSimulated() &&
                      collider->GetVolume().shape.geometry == obstacle.geometry;
    if (obstacle.wanted && collider->GetVolume().pose == obstacle.object.getWorldTransform()) continue;

    // The broadphase still holds the bounds of the old place, which is where sleepers may have
    // lost their support.
    const btBroadphaseProxy& proxy = *obstacle.object.getBroadphaseHandle();
    vacated.push_back(btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax));
    if (obstacle.wanted) obstacle.object.setWorldTransform(collider->GetVolume().pose);
  }
  DropUnwanted();
  return vacated;
}

void Obstacles::Gather(const std::vector<Volume*>& volumes) {
  for (auto& [spell, obstacle] : bySpell) obstacle.wanted = false;
  for (const Volume* volume : volumes) {
    if (!bySpell.contains(volume->spell)) Add(*volume);
    bySpell.at(volume->spell).wanted = true;
  }
  DropUnwanted();
}

void Obstacles::Add(const Volume& volume) {
  // The entry is filled in place: Bullet keeps pointers into it, and a map never moves its
  // entries.
  Obstacle& obstacle = bySpell[volume.spell];
  obstacle.participant.collider = volume.collider;
  obstacle.participant.spell = volume.spell;
  obstacle.geometry = volume.shape.geometry;
  obstacle.object.setUserPointer(&obstacle.participant);
  obstacle.object.setCollisionShape(obstacle.geometry.get());
  obstacle.object.setWorldTransform(volume.pose);
  // This makes `isActive` false, so the dispatcher skips the obstacle unless the other side is
  // awake.
  obstacle.object.setActivationState(ISLAND_SLEEPING);
  // Bullet multiplies the values of the two sides, so the body's own hold.
  obstacle.object.setFriction(1);
  obstacle.object.setRestitution(1);
  world.addCollisionObject(&obstacle.object, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
}

void Obstacles::DropUnwanted() {
  for (auto& [spell, obstacle] : bySpell) {
    // Bullet holds a bare pointer to the object, so it must let go before the entry is erased.
    if (!obstacle.wanted) world.removeCollisionObject(&obstacle.object);
  }
  std::erase_if(bySpell, [](const auto& entry) { return !entry.second.wanted; });
}

}  // namespace windup
