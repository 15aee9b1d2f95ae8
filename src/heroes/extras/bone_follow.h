#pragma once

#include "heroes/equipment/bone_matching.h"
#include "platform/world/engine.h"

namespace windup {

// Binds a model that is placed in a scene to another's skeleton, bone by bone of the same name.
class BoneFollow : public Component {
 public:
  void OnCreate() override { AttachToTwins(*m_bone, *copyFromRootBone); }

  Ref<Object> m_bone;  // its own root bone
  Ref<Object> copyFromRootBone;
};

}  // namespace windup
