#pragma once

#include <memory>
#include <vector>

#include "platform/render/effect.h"
#include "platform/render/render_pass.h"
#include "platform/world/random.h"

namespace windup {

// The living particles of one effect. A particle's whole flight follows from how it was born, so nothing is stepped.
class ParticleSwarm {
 public:
  struct Source {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    float scale = 1;
  };

  ParticleSwarm(std::shared_ptr<const Effect> effect, Color tint) : effect(std::move(effect)), tint(tint) {}

  const std::vector<ParticleStyle>& Styles() const { return effect->particles; }
  bool IsEmpty() const { return particles.empty(); }
  void Clear() { particles.clear(); }

  // The style is one of `Styles`.
  void Spawn(const ParticleStyle& style, float birth, const Source& source, RandomSource& random);
  void DropDead(float now);
  void SubmitFree(RenderPass& pass, float now) const;
  void SubmitAttached(RenderPass& pass, float now, const Source& carrier) const;

 private:
  struct Particle {
    const ParticleStyle* style;
    float birth;
    float life;
    Vec3 origin;
    Vec3 velocity;
    float size;
    float roll;
    float spin;
    Color color;

    Vec3 PositionAt(float seconds) const;
    void Submit(RenderPass& pass, float now, const Source& carrier) const;
  };

  std::shared_ptr<const Effect> effect;
  Color tint;
  std::vector<Particle> particles;
};

}  // namespace windup
