#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/particle_swarm.h"
#include "platform/world/system.h"

namespace windup {

// The particles that have outlived their emitters, such as the smoke of a rocket that has burst.
class LooseParticles : public System {
 public:
  LooseParticles();

  void Adopt(const ParticleSwarm& swarm, Layer layer) { orphans.push_back({swarm, layer}); }
  void Submit(RenderPass& pass, LayerMask layers) const;
  // Particles never draw on the game's random source.
  std::uint64_t NextSeed() { return seeds.Next(); }

  void Present() override;

 private:
  struct Orphan {
    ParticleSwarm swarm;
    Layer layer;
  };

  std::vector<Orphan> orphans;
  RandomSource seeds;
};

}  // namespace windup
