#include "platform/render/blob_shadow.h"

#include "platform/render/render_queue.h"

namespace windup {
namespace {

constexpr Color kShadow = Rgb(0x241a33, 0.42f);
constexpr float kLift = 0.06f;  // units above the ground

}  // namespace

void BlobShadow::Submit(RenderQueue& queue) {
  queue.world.AddQuad(SpriteShape::Shadow, object->Position() + kUp * kLift, kRight * radius, kForward * radius,
                      Paint(kShadow));
}

}  // namespace windup
