#include "platform/render/particle_emitter.h"

#include <limits>

#include "platform/render/loose_particles.h"
#include "platform/render/render_queue.h"
#include "platform/world/runtime.h"

namespace windup {
namespace {

constexpr float kDensities[] = {0.6f, 1, 1};  // by quality level
constexpr float kJustBefore = -1e-4f;

}  // namespace

void ParticleEmitter::Play() {
  random = RandomSource(Current<LooseParticles>().NextSeed());
  startTime = Time::Now();
  stopAfter = std::numeric_limits<float>::max();
  caughtUp = kJustBefore;
  caughtUpAt = object->Position();
}

void ParticleEmitter::Stop() { stopAfter = std::min(stopAfter, Time::Now() - startTime); }

void ParticleEmitter::OnDisable() {
  if (swarm.IsEmpty()) return;
  Current<LooseParticles>().Adopt(swarm, object->GetLayer());
  swarm.Clear();
}

void ParticleEmitter::Submit(RenderQueue& queue) {
  CatchUp(kDensities[queue.quality]);
  // Free particles are in the world even when a first-person weapon made them, so that walls hide them.
  swarm.SubmitFree(queue.world, Time::Now());
  swarm.SubmitAttached(queue.PassOf(*object), Time::Now(), SourceNow());
}

ParticleSwarm::Source ParticleEmitter::SourceNow() const {
  return {object->Position(), object->Rotation(), object->Scale().x};
}

void ParticleEmitter::CatchUp(float density) {
  const float elapsed = std::min(Time::Now() - startTime, stopAfter);
  for (const ParticleStyle& style : swarm.Styles()) {
    if (caughtUp < style.delay && style.delay <= elapsed) {
      const int count = static_cast<int>(std::ceil(style.burst * density));
      for (int i = 0; i < count; ++i) swarm.Spawn(style, startTime + style.delay, SourceNow(), random);
    }
    if (style.rate > 0) Stream(style, style.rate * density, caughtUp, elapsed);
  }
  caughtUp = elapsed;
  caughtUpAt = object->Position();
  swarm.DropDead(Time::Now());
}

// Spreads the births over the time and the way that the object has gone, so that the frame rate does not show.
void ParticleEmitter::Stream(const ParticleStyle& style, float rate, float from, float to) {
  const auto bornBy = [&](float time) { return static_cast<long>(std::floor((time - style.delay) * rate)); };
  ParticleSwarm::Source source = SourceNow();
  for (long i = std::max(0L, bornBy(std::max(from, to - style.life.y)) + 1); i <= bornBy(to); ++i) {
    const float birth = style.delay + static_cast<float>(i) / rate;
    source.position = Lerp(caughtUpAt, object->Position(), (birth - from) / (to - from));
    swarm.Spawn(style, startTime + birth, source, random);
  }
}

}  // namespace windup
