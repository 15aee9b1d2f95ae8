/*
 * Pairs nodes by name, then reparents them in a second pass, so that the tree does not change
 * while it is walked.
 */
#include "heroes/equipment/bone_matching.h"

#include <utility>

namespace windup {

std::vector<Ref<Object>> AttachToTwins(Object& own, Object& skeleton) {
  std::vector<std::pair<Object*, Object*>> twins;
  own.ForEachInTree([&](Object& bone) {
    Object* twin = skeleton.Find(bone.name);
    // `own` may already hang inside `skeleton`, where the search can find its own nodes.
    if (twin && !twin->IsInside(own)) twins.emplace_back(&bone, twin);
  });

  std::vector<Ref<Object>> moved;
  for (const auto& [bone, twin] : twins) {
    bone->AttachTo(*twin);
    bone->SetLocalScale(kOne);
    moved.emplace_back(bone);
  }
  return moved;
}

}  // namespace windup
