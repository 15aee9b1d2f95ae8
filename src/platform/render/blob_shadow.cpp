#include "platform/render/blob_shadow.h"

#include "platform/physics/physics.h"
#include "platform/render/render_queue.h"

namespace windup {
namespace {

constexpr Color kShadow = Rgb(0x241a33, 0.42f);
constexpr float kLift = 0.15f;  // units above the ground, which clears a map's paint
constexpr float kKnee = 1;      // units above the feet, from where the ground is looked for
constexpr float kReach = 14;    // units; the height at which the shadow is gone

}  // namespace

void BlobShadow::Submit(RenderQueue& queue) {
  const Vec3 feet = object->Position();
  if (!queue.world.view.SeesSphere(feet, kReach)) return;
  const auto ground = groundLayers ? Physics::CastRay(feet + kUp * kKnee, kDown, kReach, groundLayers)
                                   : Hit{.point = feet - kUp * kLift, .normal = kUp, .distance = kKnee};
  if (!ground) return;

  const float nearness = Clamp01(1 - (ground->distance - kKnee) / (kReach - kKnee));
  const float size = radius * glm::mix(0.6f, 1.f, nearness);
  const Quat slope = FromToRotation(kUp, ground->normal);
  queue.world.AddQuad(SpriteShape::Shadow, ground->point + ground->normal * kLift, slope * kRight * size,
                      slope * kForward * size, Paint(kShadow) * nearness);
}

}  // namespace windup
