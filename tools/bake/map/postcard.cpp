/*
 * Draws a map as seen from a marker, by tracing rays through its baked chunks. DrawPostcard sends
 * several rays through each pixel and averages them; LitMap finds the face that a ray meets and
 * mixes its colour with lightmap, sun and fog. The rounded corners go into the alpha channel.
 * LitMap first copies the triangles into flat arrays of its own, because the tracer's hits point
 * back into them.
 */
#include "bake/map/postcard.h"

#include <cmath>
#include <vector>

#include "bake/map/ray_tracer.h"

namespace windup::bake {
namespace {

constexpr glm::ivec2 kSize{560, 350};
constexpr float kFieldOfView = 44;   // degrees, from top to bottom
constexpr float kCornerRadius = 26;  // pixels
constexpr float kReach = 2000;
// No two samples share a row or a column, so nearly level and nearly upright edges are smoothed in
// quarter steps.
constexpr Vec2 kSamples[] = {{0.375f, 0.125f}, {0.875f, 0.375f}, {0.625f, 0.875f}, {0.125f, 0.625f}};

Color FromBytes(const uint8_t* bytes) { return Color(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.f; }

Color Filtered(const Picture& picture, Vec2 uv) {
  const glm::ivec2 size(picture.Width(), picture.Height());
  // Texel centres lie at halves, hence the shift: across 4 texels, u = 0.5 gives 1.5, midway
  // between texels 1 and 2.
  const Vec2 place = uv * Vec2(size) - 0.5f;
  const auto texel = [&](int right, int down) {
    const glm::ivec2 at = glm::clamp(glm::ivec2(glm::floor(place)) + glm::ivec2(right, down), glm::ivec2(0), size - 1);
    return FromBytes(&picture.Pixels()[(at.y * size.x + at.x) * 4]);
  };
  const Vec2 share = glm::fract(place);
  return glm::mix(glm::mix(texel(0, 0), texel(1, 0), share.x), glm::mix(texel(0, 1), texel(1, 1), share.x), share.y);
}

// Each weight is the part of the triangle's area opposite its corner. The third is what the others
// leave, so the sum is one.
Vec3 WeightsAt(const Face& face, Vec3 point) {
  const auto& [a, b, c] = face.points;
  const Vec3 perArea = face.Cross() / glm::dot(face.Cross(), face.Cross());
  const float first = glm::dot(glm::cross(b - point, c - point), perArea);
  const float second = glm::dot(glm::cross(c - point, a - point), perArea);
  return {first, second, 1 - first - second};
}

// 0 to 1: how much of a pixel lies inside the rounded corners.
float Coverage(Vec2 pixel) {
  const Vec2 half = Vec2(kSize) / 2.f;
  // Distance past the inner rectangle on which the corner circles are centred. Pixel (0, 0) is
  // 25.5 past it both ways, about 36 in all, and gets 0; pixel (0, 175) is 25.5 past it one way
  // only and gets 1.
  const Vec2 beyond = glm::max(glm::abs(pixel + 0.5f - half) - (half - kCornerRadius), 0.f);
  return Clamp01(kCornerRadius + 0.5f - glm::length(beyond));
}

class LitMap {
 public:
  explicit LitMap(const Map& map) : map(map), tracer(CollectFaces(), [](const Surface&) { return true; }) {}

  Vec3 ColorAlong(Vec3 eye, Vec3 direction) const {
    constexpr float kPastBackFace = 0.01f;
    const MapAtmosphere& air = map.atmosphere;
    float distance = 0;
    while (const auto hit = tracer.Nearest(eye + direction * distance, direction, kReach)) {
      distance += hit->distance;
      if (!hit->fromBehind) {
        const float fog = Clamp01((distance - air.fogStart) / (air.fogEnd - air.fogStart));
        return glm::mix(ColorAt(*hit->face, eye + direction * distance), Vec3(air.fogColor), fog);
      }
      // Back faces are looked through: the next ray starts a little behind this one, so as not to
      // hit it again.
      distance += kPastBackFace;
    }
    // A ray that meets nothing sees the fog's colour at or below the horizon, and the sky's
    // straight up.
    return glm::mix(air.fogColor, air.skyColor, Clamp01(direction.y));
  }

 private:
  std::span<const Face> CollectFaces() {
    for (const MapChunk& chunk : map.chunks) {
      for (std::size_t i = 0; i < chunk.indices.size(); ++i) {
        // Every third index opens a new face, while `corners` grows by one each time. This keeps
        // the corners of face n at 3n to 3n + 2, as ColorAt expects.
        if (i % 3 == 0) faces.emplace_back();
        faces.back().points[i % 3] = corners.emplace_back(chunk.vertices[chunk.indices[i]]).position;
      }
    }
    return faces;
  }

  Vec3 ColorAt(const Face& face, Vec3 point) const {
    const Vec3 weights = WeightsAt(face, point);
    Color paint(0);
    Vec2 lightUv(0);
    for (int i = 0; i < 3; ++i) {
      // The face's place in `faces` is worked out from its address, so it must be an element of
      // that vector and not a copy.
      const MapVertex& corner = corners[(&face - faces.data()) * 3 + i];
      paint += FromBytes(corner.color.data()) * weights[i];
      lightUv += corner.lightUv * weights[i];
    }
    const Color light = Filtered(*map.lightmap, lightUv);
    return glm::min(Vec3(paint * (light + map.atmosphere.sunColor * paint.a * light.a)), 1.f);
  }

  const Map& map;
  std::vector<Face> faces;
  std::vector<MapVertex> corners;  // three for each face
  // Members are initialised in the order of declaration. The tracer comes last because
  // CollectFaces fills the two vectors above, which must not grow afterwards.
  RayTracer tracer;
};

}  // namespace

Picture DrawPostcard(const Map& map, const MapMarker& view) {
  const LitMap scene(map);
  // The distance in pixels at which the picture's height fills the field of view: 175 / tan(22°),
  // about 433.
  const float depth = kSize.y / 2.f / std::tan(glm::radians(kFieldOfView / 2));
  std::vector<uint8_t> rgba;
  for (int row = 0; row < kSize.y; ++row) {
    for (int column = 0; column < kSize.x; ++column) {
      const Vec2 pixel(column, row);
      Vec3 sum(0);
      for (const Vec2 sample : kSamples) {
        const Vec2 offset = pixel + sample - Vec2(kSize) / 2.f;
        // Rows count downwards but y points up, hence the minus.
        sum += scene.ColorAlong(view.position, view.rotation * glm::normalize(Vec3(offset.x, -offset.y, depth)));
      }
      const Color color(sum / static_cast<float>(std::size(kSamples)), Coverage(pixel));
      for (const uint8_t byte : ToBytes(color)) rgba.push_back(byte);
    }
  }
  return {kSize.x, kSize.y, std::move(rgba)};
}

}  // namespace windup::bake
