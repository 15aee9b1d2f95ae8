#include "core/net/sync_character_trans.h"

#include <cmath>

#include "platform/world/object.h"

namespace windup {

void SyncCharacterTrans::SerializeState(StateRecord& record) {
  Vec3 position = trans->Position();
  // A quaternion and its negative are the same rotation. With w never negative, w can be rebuilt from the rest.
  Quat rotation = trans->Rotation().w < 0 ? -trans->Rotation() : trans->Rotation();
  record.Carry(position, rotation.y);
  if (!record.WasRead()) return;

  rotation.y = glm::clamp(rotation.y, -1.f, 1.f);
  const Vec3 axis{rotation.x, rotation.y, rotation.z};
  rotation.w = std::sqrt(std::max(1 - glm::dot(axis, axis), 0.f));
  trans->SetPose(position, rotation);
}

}  // namespace windup
