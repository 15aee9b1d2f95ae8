#pragma once

#include <memory>

#include "platform/render/drawable.h"
#include "platform/render/particle_swarm.h"

namespace windup {

// Plays an effect's particles from their start whenever it becomes live; `AddEffect` makes these. It catches up when
// it is drawn and does nothing in between. What is in the air when it is hidden or destroyed flies on.
class ParticleEmitter : public Drawable {
 public:
  explicit ParticleEmitter(std::shared_ptr<const Effect> effect, Color tint = kWhite)
      : swarm(std::move(effect), tint) {}

  // Starts again, and leaves what is in the air.
  void Play();
  // Makes no more particles until the next `Play`.
  void Stop();

  void OnEnable() override { Play(); }
  void OnDisable() override;
  void Submit(RenderQueue& queue) override;

 private:
  ParticleSwarm::Source SourceNow() const;
  void CatchUp(float density);
  void Stream(const ParticleStyle& style, float rate, float from, float to);

  ParticleSwarm swarm;
  RandomSource random;
  float startTime = 0;
  float stopAfter = 0;  // seconds from the start
  float caughtUp = 0;   // likewise; negative before the first frame
  Vec3 caughtUpAt{0};
};

}  // namespace windup
