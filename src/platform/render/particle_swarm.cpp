/*
 * Gives each particle its random traits once, at birth, and works out its place, size and colour
 * afresh for whatever time it is drawn at. Free particles are born in world space, attached ones
 * in their carrier's space, which is applied only on submission. Submitting changes nothing in the
 * swarm; the dead stay until they are dropped.
 */
#include "platform/render/particle_swarm.h"

#include <algorithm>

namespace windup {
namespace {

// A particle that covers more of the picture's height than the first share fades, and is gone at the second: it would
// blind the player, and blended pixels are the dearest there are.
constexpr float kFadeFromShare = 0.35f;
constexpr float kGoneAtShare = 0.7f;

template <class T>
T Sample(const std::vector<T>& steps, float age) {
  // Needs at least one step. With three steps, an age of 0.75 gives place 1.5, halfway between
  // steps 1 and 2; at age 1 the `min` keeps the second index in range.
  const float place = Clamp01(age) * static_cast<float>(steps.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return glm::mix(steps[index], steps[std::min(index + 1, steps.size() - 1)], place - static_cast<float>(index));
}

// Evenly over the part of the sphere that the spread allows.
Vec3 RandomHeading(const ParticleStyle& style, RandomSource& random) {
  // Equal slices of a sphere's height have equal area, so drawing the cosine, not the angle,
  // avoids crowding round the axis. A spread of 0 to 60 degrees draws from 0.5 to 1.
  const float along = random.Float(std::cos(glm::radians(style.spread.y)), std::cos(glm::radians(style.spread.x)));
  const float turn = glm::radians(random.Float(0, 360));
  const float aside = std::sqrt(std::max(0.f, 1 - along * along));
  return FromToRotation(kForward, style.direction) * Vec3(aside * std::cos(turn), aside * std::sin(turn), along);
}

}  // namespace

void ParticleSwarm::Spawn(const ParticleStyle& style, float birth, const Source& source, RandomSource& random) {
  const auto draw = [&](Vec2 range) { return random.Float(range.x, range.y); };
  const Source frame = style.attached ? Source{} : source;
  const Vec3 scatterDirection = random.Direction();
  // The square root pushes places outward: a draw of 0.25 lands at half the scatter.
  const Vec3 place = style.offset + scatterDirection * style.scatter * std::sqrt(draw({0, 1}));
  const Vec3 heading = RandomHeading(style, random);
  // The pointer leads into the effect's own list, which `effect` keeps alive. The braces draw
  // random numbers in field order, so reordering them changes what a seed produces.
  particles.push_back({.style = &style,
                       .birth = birth,
                       .life = draw(style.life),
                       .origin = frame.position + frame.rotation * place * frame.scale,
                       .velocity = frame.rotation * heading * (draw(style.speed) * frame.scale),
                       .size = draw(style.size) * frame.scale,
                       .roll = draw({-style.roll, style.roll}),
                       .spin = draw({-style.spin, style.spin}),
                       .color = style.colors[random.Next() % style.colors.size()] * tint});
}

void ParticleSwarm::DropDead(float now) {
  std::erase_if(particles, [now](const Particle& particle) { return now >= particle.birth + particle.life; });
}

void ParticleSwarm::SubmitFree(RenderPass& pass, float now) const {
  for (const Particle& particle : particles) {
    if (!particle.style->attached) particle.Submit(pass, now, {});
  }
}

void ParticleSwarm::SubmitAttached(RenderPass& pass, float now, const Source& carrier) const {
  for (const Particle& particle : particles) {
    if (particle.style->attached) particle.Submit(pass, now, carrier);
  }
}

Vec3 ParticleSwarm::Particle::PositionAt(float seconds) const {
  const float drag = style->drag;
  if (drag <= 0) return origin + velocity * seconds + kDown * (style->gravity * seconds * seconds / 2);
  // Drag makes the speed decay exponentially, so `coasted` approaches 1 / drag: at a drag of 2, a
  // particle never gets further than half a second of its first speed would take it. Falling
  // levels off at gravity / drag.
  const float coasted = (1 - std::exp(-drag * seconds)) / drag;
  return origin + velocity * coasted + kDown * (style->gravity * (seconds - coasted) / drag);
}

void ParticleSwarm::Particle::Submit(RenderPass& pass, float now, const Source& carrier) const {
  const auto placeAt = [&](float at) { return carrier.position + carrier.rotation * PositionAt(at) * carrier.scale; };
  const float seconds = now - birth;
  const float age = seconds / life;
  const Vec3 center = placeAt(seconds);
  const float across = size * Sample(style->growth, age) * carrier.scale;

  Color shown = color * Sample(style->fade, age);
  shown.a *= Sample(style->opacity, age);
  // Flat particles are exempt. At a share of 0.525, midway between the limits, half the alpha is
  // left.
  if (!style->flat) shown.a *= 1 - glm::smoothstep(kFadeFromShare, kGoneAtShare, across / pass.view.HeightAt(center));
  if (!(shown.a > 0.02f)) return;
  const Color paint = Paint(shown, style->glow);

  if (style->flat) {
    pass.AddQuad(style->shape, center, kRight * (across / 2), kForward * (across / 2), paint);
  } else if (style->stretch > 0) {
    // The smear reaches back `stretch` seconds but not past the birth, so it grows from nothing.
    const Vec3 smear = center - placeAt(std::max(0.f, seconds - style->stretch));
    const Vec3 sight = Normalized(center - pass.view.eye);
    const Vec3 side = Normalized(glm::cross(smear, sight)) * (across / 2);
    // The cross product adds half the width at both ends, so a short smear still shows as a full
    // sprite.
    pass.AddQuad(style->shape, center - smear / 2.f, side, smear / 2.f + glm::cross(sight, side), paint);
  } else {
    // Squeezing the height by a cosine looks like a chip turning over; below zero the picture is
    // mirrored.
    const float turnedOver = style->flutter > 0 ? std::cos(roll + seconds * style->flutter) : 1;
    pass.AddSprite(style->shape, center, {across, across * turnedOver}, roll + spin * seconds, paint);
  }
}

}  // namespace windup
