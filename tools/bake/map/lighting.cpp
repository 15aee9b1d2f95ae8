/*
 * Works out the light at points of a map by casting rays. Ambient light is gathered from a half
 * sphere of directions, where each ray brings open light, a bounce off what it hits, or a mix of
 * both; lamps are added on top. The sun is kept apart from it, as Facing for the angle and Sunlit
 * for the shadow, so that callers can combine them. Two tracers serve this: one of all that is
 * seen, for ambient rays, and one of what throws shadows.
 */
#include "bake/map/lighting.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

namespace windup::bake {
namespace {

constexpr int kPatterns = Lighting::kPatternSide * Lighting::kPatternSide;
constexpr int kRaysPerTexel = 7;
constexpr float kOcclusionReach = 11;  // units: what is farther takes no light away, so rooms stay bright
constexpr float kSunDistance = 600;
constexpr float kBrightest = 1.1f;    // of a surface's own colour
constexpr float kShadeBounce = 0.5f;  // the shares of light that a surface passes on
constexpr float kSunBounce = 0.9f;
constexpr float kBackdropSun = 0.55f;                // even a wall with its back to the sun is bright in a sunny room
constexpr Vec3 kLightFromBelow{1.2f, 1.04f, 0.82f};  // of the shade's colour: the warm floor of the room

// Over the half sphere round +z, denser where light counts more.
const auto kDirections = [] {
  constexpr float kGoldenAngle =
      2 * std::numbers::pi_v<float> / (std::numbers::phi_v<float> * std::numbers::phi_v<float>);
  std::array<Vec3, kPatterns * kRaysPerTexel> directions;
  for (size_t index = 0; index < directions.size(); ++index) {
    // The square root spreads the points evenly over a disc. Raised from there onto the half
    // sphere, they crowd round +z in proportion to the cosine, so a plain average of the rays is
    // already weighted.
    const float radius = std::sqrt((index + 0.5f) / directions.size());
    const float angle = index * kGoldenAngle;
    directions[index] = {radius * std::cos(angle), radius * std::sin(angle), std::sqrt(1 - radius * radius)};
  }
  return directions;
}();

glm::mat3 FrameAround(Vec3 z) {
  // The helper axis must not run along z, or the cross product would vanish; hence the second
  // choice for steep directions.
  const Vec3 x = glm::normalize(glm::cross(std::abs(z.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), z));
  return {x, glm::cross(z, x), z};
}

}  // namespace

Lighting::Lighting(std::span<const Face> faces, std::span<const Lamp> lamps, const MapAtmosphere& atmosphere)
    : toSun(atmosphere.toSun),
      sunColor(atmosphere.sunColor),
      shadeColor(atmosphere.shadeColor),
      lamps(lamps),
      solids(faces, [](const Surface& surface) { return surface.seen && !surface.painted; }),
      shadowCasters(faces, [](const Surface& surface) { return surface.shades && !surface.painted; }) {}

float Lighting::Facing(const Face& face, Vec3 normal) const {
  if (face.surface.glows) return 0;
  // The square eases the falloff: a cosine of 0.5 gives 0.75. Faces turned away get 0, unless they
  // cast no shadow and so count as backdrop.
  const float away = 1 - Clamp01(glm::dot(normal, toSun));
  return std::max(1 - away * away, face.surface.shades ? 0 : kBackdropSun);
}

bool Lighting::Sunlit(Vec3 point) const { return !shadowCasters.Blocked(point, toSun, kSunDistance); }

Lighting::Ambient Lighting::AmbientAt(Vec3 point, Vec3 normal, int pattern) const {
  const glm::mat3 frame = FrameAround(normal);
  Vec3 sum(0);
  int insides = 0;
  for (int ray = 0; ray < kRaysPerTexel; ++ray) {
    // Takes every ninth direction, so each pattern reaches from the pole to the rim; pattern 4
    // uses 4, 13, 22 and so on.
    const Vec3 direction = frame * kDirections[ray * kPatterns + pattern];
    const auto hit = solids.Nearest(point, direction, kOcclusionReach);
    if (!hit) {
      sum += OpenLight(direction);
    } else if (hit->fromBehind) {
      ++insides;
    } else {
      // Stops just short of the face, so that the shadow ray from there starts on its near side.
      const Vec3 bounce = Bounce(*hit->face, point + direction * (hit->distance * 0.98f));
      // What is near counts fully and fades into open light with the distance: at 5.5 units, half
      // of each.
      sum += glm::mix(bounce, OpenLight(direction), hit->distance / kOcclusionReach);
    }
  }
  // With 7 rays, three that meet a back are enough. Past this line at most two have, so the
  // division below is by 5 or more.
  if (insides * 3 > kRaysPerTexel) return {.buried = true};
  return {sum / static_cast<float>(kRaysPerTexel - insides) + LampLight(point, normal)};
}

float Lighting::Exposure(Vec3 ambient, float sun) const {
  const Vec3 light = ambient + sunColor * sun;
  // The brightest channel decides, which keeps the hue: a light of 2.2 is halved, and one up to
  // 1.1 is left alone.
  return kBrightest / std::max({light.r, light.g, light.b, kBrightest});
}

Vec3 Lighting::LampLight(Vec3 point, Vec3 normal) const {
  constexpr float kClearance = 2;  // a lamp shines past its own stand
  Vec3 sum(0);
  for (const Lamp& lamp : lamps) {
    const float distance = Distance(point, lamp.position);
    const Vec3 direction = Normalized(lamp.position - point);
    const float facing = glm::dot(direction, normal);
    if (distance >= lamp.reach || facing <= 0 || shadowCasters.Blocked(point, direction, distance - kClearance))
      continue;
    sum += lamp.color * std::sqrt(facing) * (1 - glm::smoothstep(0.f, lamp.reach, distance));
  }
  return sum;
}

Vec3 Lighting::OpenLight(Vec3 direction) const {
  return shadeColor * glm::mix(kLightFromBelow, Vec3(1), glm::smoothstep(-0.5f, 0.4f, direction.y));
}

Vec3 Lighting::Bounce(const Face& face, Vec3 point) const {
  if (face.surface.glows) return face.colors[0];
  const float facing = Facing(face, face.normals[0]);
  // No shadow ray is spent on a face that the sun cannot reach anyway.
  const float sun = facing > 0 && Sunlit(point) ? facing : 0;
  return face.colors[0] * (shadeColor * kShadeBounce + sunColor * (sun * kSunBounce));
}

ShadowMap Lighting::ShadowsOver(const Bounds& arena) const {
  // The frame is a pure rotation, so its transpose is its inverse; it turns the direction of the
  // sun into +z.
  const Mat4 toSunSpace(glm::transpose(FrameAround(toSun)));
  Bounds seen;
  for (int corner = 0; corner < 8; ++corner) seen.Add(Vec3(toSunSpace * glm::vec4(arena.Corner(corner), 1)));
  const Vec2 cellsPerUnit = Vec2(ShadowMap::kSide - 1) / Vec2(seen.Size());

  ShadowMap shadows;
  // Applied from right to left: turn to the sun, move the lowest corner to zero, then scale x and
  // y to cells. Heights stay in units.
  shadows.toGrid = glm::translate(glm::scale(Mat4(1), Vec3(cellsPerUnit, 1)), -seen.min) * toSunSpace;
  const Mat4 toWorld = glm::inverse(shadows.toGrid);
  for (int row = 0; row < ShadowMap::kSide; ++row) {
    for (int column = 0; column < ShadowMap::kSide; ++column) {
      const Vec3 origin(toWorld * glm::vec4(column, row, kSunDistance, 1));
      const auto hit = shadowCasters.Nearest(origin, -toSun, kSunDistance);
      // The ray starts 600 above the grid's zero, so a hit after 580 is a height of 20.
      shadows.heights.push_back(hit ? kSunDistance - hit->distance : 0);
    }
  }
  return shadows;
}

}  // namespace windup::bake
