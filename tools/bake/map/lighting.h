#pragma once

#include <span>

#include "bake/map/bounds.h"
#include "bake/map/face.h"
#include "bake/map/lamp.h"
#include "bake/map/ray_tracer.h"
#include "platform/assets/map.h"

namespace windup::bake {

// The light that reaches any point of a map. The faces and lamps must outlive it.
class Lighting {
 public:
  // Neighbouring texels look in different sets of directions, and are then blurred into each other.
  static constexpr int kPatternSide = 3;

  struct Ambient {
    Vec3 color{0};
    bool buried = false;  // the point is inside something, and its light of no use
  };

  Lighting(std::span<const Face> faces, std::span<const Lamp> lamps, const MapAtmosphere& atmosphere);

  // 0 to 1: how squarely a point of a face looks at the sun, eased so that most of a round thing has one of two tones.
  float Facing(const Face& face, Vec3 normal) const;
  bool Sunlit(Vec3 point) const;
  // Sky, bounce and lamps. `pattern` is below the square of kPatternSide.
  Ambient AmbientAt(Vec3 point, Vec3 normal, int pattern) const;
  // 0 to 1: how much a light must be dimmed so that pale things in full sun keep their colour.
  float Exposure(Vec3 ambient, float sun) const;
  ShadowMap ShadowsOver(const Bounds& arena) const;

 private:
  Vec3 OpenLight(Vec3 direction) const;
  Vec3 LampLight(Vec3 point, Vec3 normal) const;
  Vec3 Bounce(const Face& face, Vec3 point) const;

  Vec3 toSun, sunColor, shadeColor;
  std::span<const Lamp> lamps;
  RayTracer solids;
  RayTracer shadowCasters;
};

}  // namespace windup::bake
