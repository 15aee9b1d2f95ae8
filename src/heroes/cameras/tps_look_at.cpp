/*
 * Turns the bones in list order, each by a share of the angle left between aim and target, and
 * goes over the list several times.
 */
#include "heroes/cameras/tps_look_at.h"

#include <algorithm>

namespace windup {

void TPSLookAt::OnLateUpdate() {
  if (!target || !aim) return;
  for (int iteration = 0; iteration < iterations; ++iteration) {
    for (const Ref<Object>& bone : boneTransforms) {
      // Measured afresh for each bone, because the turn before may have moved the aim.
      const Quat turn = FromToRotation(aim->Forward(), target->Position() - aim->Position());
      bone->SetRotation(Slerp(kNoRotation, turn, weight) * bone->Rotation());
    }
  }
}

Object* TPSLookAt::FindInArray(std::string_view name) const {
  const auto found = std::ranges::find(root->Children(), name, &Object::name);
  return found == root->Children().end() ? nullptr : *found;
}

}  // namespace windup
