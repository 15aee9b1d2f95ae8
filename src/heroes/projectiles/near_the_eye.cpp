/*
 * Sets the particles' scale once, from the effect's distance to the main camera at the moment of
 * the call.
 */
#include "heroes/projectiles/near_the_eye.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"

namespace windup {

void ShrinkNearTheEye(Object& effect, SizeNearTheEye size) {
  const Camera* eye = Camera::Main();
  if (!eye) return;
  const float distance = Distance(effect.Position(), eye->object->Position());
  // With kBlastSize, 7 units away gives 7 / 14 = 0.5, 1 unit is held at 0.1, and 20 units at 1.
  const float scale = std::clamp(distance / size.fullSizeAt, size.smallest, 1.f);
  for (ParticleEmitter* particles : effect.GetAllInChildren<ParticleEmitter>()) {
    particles->object->SetLocalScale(Vec3(scale));
  }
}

}  // namespace windup
