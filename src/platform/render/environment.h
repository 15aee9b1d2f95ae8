#pragma once

#include <optional>

#include "platform/world/math.h"
#include "platform/world/system.h"

namespace windup {

// A figure shows its colour x (shade + sun, where the sun falls on it), and a rim of light round its outline.
struct Lighting {
  Vec3 toSun = glm::normalize(Vec3{-0.45f, 0.7f, -0.55f});
  Color sun{0.36f, 0.33f, 0.24f, 1};
  Color shade{0.68f, 0.69f, 0.77f, 1};
};

struct Sky {
  Color zenith = Rgb(0x8ec9ea);
  Color horizon = Rgb(0xfdf0d5);  // also the colour of the fog
  Color tint = kWhite;            // multiplies all light: a dark one makes it night
};

// The open scene's light, sky and fog. A `MapRenderer` sets them from its map, and a new scene resets them.
class Environment : public System {
 public:
  struct Look {
    Lighting lighting;
    Sky sky;
    float fogStart = 200;  // units from the eye
    float fogEnd = 2000;   // where nothing but fog would be left
  };

  Environment();

  void Set(const Look& newLook) { look = newLook; }
  // Holds for the rest of the scene, also over a map that loads later.
  void ReplaceSky(const Sky& sky) { replacementSky = sky; }
  Look Get() const;

 private:
  void Reset();

  Look look;
  std::optional<Sky> replacementSky;
};

}  // namespace windup
