/*
 * Keeps the swarms handed to `Adopt`, submits those on the wanted layers, and forgets them once
 * empty or when a scene has loaded.
 */
#include "platform/render/loose_particles.h"

#include "platform/world/runtime.h"
#include "platform/world/scenes.h"

namespace windup {

LooseParticles::LooseParticles() {
  Current<Scenes>().onLoaded.Connect(this, [this] { orphans.clear(); });
}

void LooseParticles::Submit(RenderPass& pass, LayerMask layers) const {
  for (const Orphan& orphan : orphans) {
    if (layers & MaskOf(orphan.layer)) orphan.swarm.SubmitFree(pass, Time::Now());
  }
}

void LooseParticles::Present() {
  // Comes before the erase, so that a swarm whose last particle has just died goes at once.
  for (Orphan& orphan : orphans) orphan.swarm.DropDead(Time::Now());
  std::erase_if(orphans, [](const Orphan& orphan) { return orphan.swarm.IsEmpty(); });
}

}  // namespace windup
