#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite_sheet.h"
#include "platform/world/object.h"

namespace windup {

// One kind of particle. A Vec2 is a range from which each particle draws its own value.
struct ParticleStyle {
  SpriteShape shape = SpriteShape::Dot;

  int burst = 0;    // particles at the start
  float rate = 0;   // particles per second from then on
  float delay = 0;  // seconds before the start
  Vec2 life{1};     // seconds

  Vec3 offset{0};             // of the source, in the object's space
  Vec3 scatter{0};            // half the size of the egg round the source in which particles appear
  Vec3 direction = kForward;  // in the object's space
  Vec2 spread{0, 180};        // degrees away from `direction`
  Vec2 speed{0};              // units per second
  float drag = 0;             // per second
  float gravity = 0;          // units per second squared; negative rises
  bool attached = false;      // they move with the object, and vanish with it

  Vec2 size{1};                       // units across
  std::vector<float> growth{1};       // multiplies the size, in even steps over the life
  std::vector<float> opacity{1};      // likewise
  std::vector<Color> fade{kWhite};    // multiplies the colour, likewise
  std::vector<Color> colors{kWhite};  // each particle takes one
  float glow = 0;                     // 0 covers what is behind it, 1 only adds light
  float roll = 180;                   // degrees, at most, either way
  float spin = 0;                     // degrees per second, at most, either way
  float flutter = 0;                  // radians per second at which it turns over, like paper
  float stretch = 0;                  // seconds of its flight over which it is smeared
  bool flat = false;                  // it lies level instead of facing the eye
};

// A streak behind a moving object.
struct TrailStyle {
  float life = 0.1f;  // seconds
  float width = 0.2f;
  Color color = kWhite;
  float glow = 0;
};

// A baked effect: the asset "effects/<name>".
struct Effect {
  static constexpr std::string_view kExtension = ".effect";
  static std::shared_ptr<const Effect> Decode(std::string_view bytes);
  std::string Encode() const;

  std::vector<ParticleStyle> particles;
  std::vector<TrailStyle> trails;
};

// Adds a child that plays an effect, such as "effects/explosion", from its start whenever it is shown, and returns it.
// The effect points forward and takes the child's scale; the tint multiplies its colours.
Object& AddEffect(Object& parent, std::string_view path, Color tint = kWhite);
// Plays an effect once at a place in the world, on an object that removes itself.
Object& PlayEffect(std::string_view path, Vec3 position, Quat rotation = kNoRotation, Color tint = kWhite);

}  // namespace windup
