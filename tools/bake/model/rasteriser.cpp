/*
 * Draws triangles in software. Project brings them into the eye's space and then into sample
 * positions, Fill shades them into an image three times as fine on each side against a depth
 * buffer, and Rasterise averages that down. Colours stay multiplied by their alpha until ToPicture
 * divides it out, which is what lets them be blended and averaged by plain sums.
 */
#include "bake/model/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace windup::bake {
namespace {

constexpr int kSamples = 3;     // to a pixel's side
constexpr float kFill = 0.92f;  // the share of the picture that a fitted figure takes
constexpr float kDistance = 5;  // of the eye, in radii of the figure

Color Over(Color top, Color below) { return top + below * (1 - top.a); }

// The normal is in the eye's space, where the eye looks along +z.
Color Shade(Color color, Vec3 normal, Finish finish) {
  // Light blends from the shadow tint, for a normal turned away from the sun, to the sunlit one at
  // a facing of 0.45. Glow skips the lighting and keeps its own colour.
  const Vec3 sun = glm::normalize(Vec3(-0.3f, 0.65f, -0.75f));
  constexpr Vec3 kShadow{0.66f, 0.63f, 0.74f}, kSunlit{1.02f, 0.99f, 0.94f}, kRim{1, 0.95f, 0.85f};
  Vec3 shown = color;
  if (finish != Finish::Glow) {
    const float facing = glm::dot(normal, sun);
    shown *= glm::mix(kShadow, kSunlit, glm::smoothstep(0.f, 0.45f, facing)) * (0.95f + 0.07f * facing);
    // A normal straight at the eye has z = -1 and gets no rim; at the silhouette z nears 0 and the
    // rim is strongest. The last factor removes it from surfaces that point down.
    shown += kRim * 0.2f * std::pow(Clamp01(1 + normal.z), 3.f) * Clamp01(0.6f + normal.y);
  }
  // Only glass uses the alpha of its colour; other finishes come out opaque. Clamping before the
  // multiplication keeps each channel at or below alpha.
  const float alpha = finish == Finish::Glass ? color.a : 1;
  return {glm::clamp(shown, 0.f, 1.f) * alpha, alpha};
}

// Leaves x and y in samples, and in z a depth that is linear across the picture.
void Project(Triangles& triangles, const Shot& shot, Vec2 size) {
  const auto [low, high] = BoundsOf(triangles);
  const Vec3 centre = shot.focus ? Vec3(*shot.focus) : (low + high) / 2.f;
  // The half turn is there because the eye looks along +z, while a view of 0 must meet the
  // figure's face.
  const Quat eye = Euler(shot.view.x, 180 + shot.view.y, shot.view.z);
  // The matrix first moves the centre to the origin, then undoes the eye's rotation.
  Transform(triangles, glm::translate(glm::mat4_cast(glm::inverse(eye)), -centre));
  const float distance = Distance(low, high) / 2 * kDistance;
  const auto forEachPoint = [&](auto change) {
    for (Triangle& triangle : triangles) {
      for (Vertex& corner : triangle.corners) change(corner.position);
    }
  };
  // Perspective: with a distance of 5, a point at z = -1 grows by 5/4 and one at z = 1 shrinks to
  // 5/6 of its size. Scaling z along with x and y keeps the order of depths and lets Fill
  // interpolate them linearly.
  forEachPoint([&](Vec3& point) { point *= distance / (distance + point.z); });

  // Measured again, as perspective has changed the extents. A focus needs no middle, since it
  // already sits at the origin.
  const auto [first, last] = BoundsOf(triangles);
  const Vec2 middle = shot.focus ? Vec2(0) : Vec2(first + last) / 2.f;
  // An extent of 2 across 960 samples gives a zoom of 441.6, so the figure covers 883 samples, or
  // 92%. The smaller zoom serves both axes, which keeps the proportions.
  const Vec2 zooms = size / (shot.focus ? Vec2(shot.focus->w * 2) : Vec2(last - first) / kFill);
  // y is negated because rows count downwards.
  const Vec2 zoom = Vec2(1, -1) * std::min(zooms.x, zooms.y);
  forEachPoint([&](Vec3& point) { point = {(Vec2(point) - middle) * zoom + size / 2.f, point.z}; });
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

void Fill(const Triangle& triangle, Image& image, std::vector<float>& depths) {
  const auto& [a, b, c] = triangle.corners;
  // Twice the signed area. Triangles turned away from the eye come out negative and are dropped;
  // the negated test also drops a NaN.
  const float area = Cross(b.position - a.position, c.position - a.position);
  if (!(area > 0)) return;
  const Vec2 limit = image.size - 1;
  const glm::ivec2 low = glm::clamp(Vec2(glm::min(a.position, glm::min(b.position, c.position))), Vec2(0), limit);
  const glm::ivec2 high = glm::clamp(Vec2(glm::max(a.position, glm::max(b.position, c.position))), Vec2(0), limit);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Vec2 sample{x + 0.5f, y + 0.5f};
      const Vec2 toA = Vec2(a.position) - sample, toB = Vec2(b.position) - sample, toC = Vec2(c.position) - sample;
      // The weight of each corner is the area of the part opposite it, so the three sum to 1, and
      // one below 0 means that the sample lies outside.
      const Vec3 share = Vec3(Cross(toB, toC), Cross(toC, toA), Cross(toA, toB)) / area;
      const float depth = glm::dot(share, {a.position.z, b.position.z, c.position.z});
      float& nearest = depths[y * image.size.x + x];
      if (share.x < 0 || share.y < 0 || share.z < 0 || depth >= nearest) continue;
      const Vec3 normal = Normalized(a.normal * share.x + b.normal * share.y + c.normal * share.z);
      const Color color = a.color * share.x + b.color * share.y + c.color * share.z;
      image.At(x, y) = Over(Shade(color, normal, triangle.finish), image.At(x, y));
      // Glass is hidden by nearer opaque surfaces but leaves the depth as it is, so that it does
      // not hide what is drawn after it.
      if (triangle.finish != Finish::Glass) nearest = depth;
    }
  }
}

}  // namespace

Image Rasterise(Triangles triangles, const Shot& shot) {
  Image fine(shot.size * kSamples);
  std::vector<float> depths(fine.pixels.size(), INFINITY);
  Project(triangles, shot, fine.size);
  // Glass must come last, to be blended over the opaque surfaces behind it. The partition is
  // stable, so each group keeps its order.
  std::stable_partition(triangles.begin(), triangles.end(), [](const auto& t) { return t.finish != Finish::Glass; });
  for (const Triangle& triangle : triangles) Fill(triangle, fine, depths);

  Image image(shot.size);
  // Each pixel is the mean of nine samples: with three of them covered by an opaque triangle, its
  // alpha is 1/3.
  for (int y = 0; y < fine.size.y; ++y) {
    for (int x = 0; x < fine.size.x; ++x)
      image.At(x / kSamples, y / kSamples) += fine.At(x, y) / float{kSamples * kSamples};
  }
  return image;
}

// Cuts off what passes the right or bottom edge. The corner itself must not be negative.
void Image::Draw(const Image& other, glm::ivec2 corner) {
  for (int y = 0; y < std::min(other.size.y, size.y - corner.y); ++y) {
    for (int x = 0; x < std::min(other.size.x, size.x - corner.x); ++x) {
      At(corner.x + x, corner.y + y) = Over(other.At(x, y), At(corner.x + x, corner.y + y));
    }
  }
}

void Image::Outline(Color color, float width) {
  // Coverage is read from a copy, or the line would grow from its own pixels.
  const Image drawn = *this;
  const int reach = static_cast<int>(std::ceil(width));
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      float cover = 0;
      for (int v = std::max(0, y - reach); v <= std::min(size.y - 1, y + reach); ++v) {
        for (int u = std::max(0, x - reach); u <= std::min(size.x - 1, x + reach); ++u) {
          const float alpha = drawn.At(u, v).a;
          // With a width of 2, an opaque pixel 2 away gives full cover, and one two across and one
          // down, 2.24 away, gives 0.76, which softens the edge.
          if (alpha > 0) cover = std::max(cover, width + alpha - glm::length(Vec2(u - x, v - y)));
        }
      }
      At(x, y) = Over(drawn.At(x, y), color * Clamp01(cover));
    }
  }
}

std::shared_ptr<const Picture> Image::ToPicture() const {
  std::vector<uint8_t> rgba;
  for (const Color pixel : pixels) {
    // Divides alpha out again, and avoids dividing by zero where nothing was drawn.
    const Color straight = pixel.a > 0 ? Color(Vec3(pixel) / pixel.a, pixel.a) : Color(0);
    for (int i = 0; i < 4; ++i) rgba.push_back(static_cast<uint8_t>(std::lround(Clamp01(straight[i]) * 255)));
  }
  return std::make_shared<Picture>(size.x, size.y, std::move(rgba));
}

}  // namespace windup::bake
