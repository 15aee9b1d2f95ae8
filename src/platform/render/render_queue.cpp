/*
 * Gathers what one camera sees by letting each live drawable on a visible layer submit itself to
 * the queue, then sorts both passes. The look, the views and the sun are settled first, because
 * drawables are handed the queue while it is being filled. A camera with a subject shows that tree
 * alone, with its own lighting, no sun view and no loose particles.
 */
#include "platform/render/render_queue.h"

#include <algorithm>

#include "platform/render/drawable.h"
#include "platform/render/loose_particles.h"
#include "platform/render/shown.h"
#include "platform/world/device.h"
#include "platform/world/runtime.h"

namespace windup {
namespace {

constexpr float kShadowReach = 48;  // units; half the side of the cube in which figures cast shadows

Environment::Look LookOf(const Camera& camera) {
  if (!camera.subject) return Current<Environment>().Get();
  Lighting lighting = camera.subjectLighting;
  // The subject's light is given relative to the camera, so it falls from the same side of the
  // picture whichever way the camera turns.
  lighting.toSun = camera.object->Rotation() * lighting.toSun;
  return {.lighting = lighting};
}

View SunView(const View& eye, Vec3 toSun) {
  // Moving in steps of whole texels keeps the shadows' edges from crawling.
  constexpr float kStep = kShadowReach / 32;
  const Quat rotation = LookRotation(-toSun);
  // The cube's centre lies 33.6 units ahead of the eye. It is rounded in the light's own axes, in
  // steps of 1.5 units: 10 becomes 10.5.
  const Vec3 center = glm::inverse(rotation) * (eye.eye + eye.forward * (kShadowReach * 0.7f));
  return View::Parallel(rotation * (glm::round(center / kStep) * kStep), rotation, kShadowReach);
}

// Near meshes go first, so that fewer pixels are shaded; see-through sprites must go last.
void Sort(RenderPass& pass) {
  std::ranges::stable_sort(pass.meshes, {}, [&](const MeshDraw& draw) { return pass.view.Depth(draw.center); });
  std::ranges::stable_sort(pass.sprites, std::greater{}, &SpriteQuad::depth);
}

}  // namespace

RenderQueue::RenderQueue(const Camera& camera, float aspect)
    : camera(camera),
      quality(std::clamp(Current<Device>().qualityLevel, 0, Device::kHighestQuality)),
      look(LookOf(camera)),
      world(camera.WorldView(aspect)),
      firstPerson(camera.FirstPersonView(aspect)) {
  // The first-person layer is drawn even if the camera's mask leaves it out.
  const LayerMask layers = camera.layers | (camera.firstPersonLayer ? MaskOf(*camera.firstPersonLayer) : 0);
  const auto isUnseen = [&](const Drawable& drawable) {
    // Empty references in `unseen` are skipped.
    return std::ranges::any_of(camera.unseen,
                               [&](const Ref<Object>& tree) { return tree && drawable.object->IsInside(*tree); });
  };
  const auto submit = [&](Drawable& drawable) {
    if ((layers & MaskOf(drawable.object->GetLayer())) && !isUnseen(drawable)) drawable.Submit(*this);
  };
  if (camera.subject) {
    ForEachLive<Drawable>(*camera.subject, submit);
  } else {
    if (quality == Device::kHighestQuality) sun = SunView(world.view, look.lighting.toSun);
    ForEachLive<Drawable>(submit);
    Current<LooseParticles>().Submit(world, layers);
  }
  Sort(world);
  Sort(firstPerson);
}

}  // namespace windup
