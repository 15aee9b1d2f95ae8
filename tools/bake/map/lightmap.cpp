/*
 * Paints the lightmap chart by chart. A painter first finds the face and the point in the world
 * that each texel stands for, then lights these points, and then filters the result: buried texels
 * are filled from their neighbours, shadow edges softened and the ambient light blurred. Filling
 * comes first so that the later steps have light to work with in those texels. The colour holds
 * ambient light, and the alpha the sun's share, both dimmed by the same exposure.
 */
#include "bake/map/lightmap.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>
#include <vector>

namespace windup::bake {
namespace {

constexpr float kLift = 0.06f;       // units off the surface from which rays start
constexpr float kRoundLift = 0.5f;   // more on a rounded surface, whose flat faces would shade each other
constexpr float kTexelReach = 1.5f;  // a texel nearer than this to a face is filtered into it
constexpr int kFillPasses = 3;
constexpr int kBlurPasses = 2;

struct Texel {
  const Face* face = nullptr;  // none: no face shows this texel
  // Starts at the limit, so only a face nearer than that can claim the texel.
  float distance = kTexelReach;
  Vec3 point{0}, normal{0};
  Vec3 ambient{0};
  float sun = 0;
  bool lit = false;
};

// Twice the signed area between two vectors; ratios of such areas are the weights below.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The weights of the corners at the triangle's point that is nearest to `point`.
Vec3 NearestWeights(const std::array<Vec2, 3>& corners, Vec2 point) {
  const auto& [a, b, c] = corners;
  const Vec3 inside =
      Vec3(Cross(b - point, c - point), Cross(c - point, a - point), Cross(a - point, b - point)) / Cross(b - a, c - a);
  // A triangle without area divides by zero and gives no finite weights; it goes on to the search
  // along the edges, as does any point outside.
  if (inside.x >= 0 && inside.y >= 0 && inside.z >= 0 && std::isfinite(inside.x + inside.y + inside.z)) return inside;

  Vec3 nearest(1, 0, 0);
  float leastDistance = glm::distance(a, point);
  for (int from = 0; from < 3; ++from) {
    const int to = (from + 1) % 3;
    const Vec2 edge = corners[to] - corners[from];
    // The tiny addend keeps an edge of no length from dividing by zero.
    const float along = glm::clamp(glm::dot(point - corners[from], edge) / (glm::dot(edge, edge) + 1e-9f), 0.f, 1.f);
    const float distance = glm::distance(corners[from] + edge * along, point);
    if (distance >= leastDistance) continue;
    leastDistance = distance;
    nearest = Vec3(0);
    nearest[from] = 1 - along;
    nearest[to] = along;
  }
  return nearest;
}

// Lights the texels of one chart.
class ChartPainter {
 public:
  ChartPainter(const Chart& chart, const Lighting& lighting)
      : chart(chart), lighting(lighting), texels(chart.size.x * chart.size.y) {
    for (const Face* face : chart.faces) Cover(*face);
    ForEachTexel([this](glm::ivec2 at, Texel& texel) { Light(at, texel); });
    // Each pass carries light one texel further into a buried area.
    for (int pass = 0; pass < kFillPasses; ++pass) Filter(&ChartPainter::FillBuried);
    Filter(&ChartPainter::SmoothShadowEdge);
    for (int pass = 0; pass < kBlurPasses; ++pass) Filter(&ChartPainter::BlurAmbient);
  }

  glm::vec4 ColorAt(glm::ivec2 at) const {
    const Texel& texel = texels[IndexOf(at)];
    // Texels that no face reaches stay black, with no sun.
    if (!texel.face) return glm::vec4(0);
    const float mottle = texel.face->surface.mottle;
    const float shade = mottle > 0 ? 1 - mottle * Unevenness(texel.point) : 1;
    const float exposure = lighting.Exposure(texel.ambient, texel.sun * lighting.Facing(*texel.face, texel.normal));
    return glm::vec4(texel.ambient, texel.sun) * (shade * exposure);
  }

 private:
  static float Unevenness(Vec3 point) {
    return 0.3f + 0.25f * glm::simplex(point * 0.11f) + 0.2f * glm::simplex(point * 0.9f);
  }

  int IndexOf(glm::ivec2 at) const { return at.y * chart.size.x + at.x; }

  template <class Visit>
  void ForEachTexel(Visit visit) {
    // Skips texels without a face, so the steps may use texel.face unchecked.
    for (glm::ivec2 at(0); at.y < chart.size.y; ++at.y) {
      for (at.x = 0; at.x < chart.size.x; ++at.x) {
        if (Texel& texel = texels[IndexOf(at)]; texel.face) visit(at, texel);
      }
    }
  }

  // The texel itself and those round it, as far as they have light.
  template <class Visit>
  void ForEachNeighbour(glm::ivec2 at, Visit visit) const {
    const glm::ivec2 first = glm::max(at - 1, 0), last = glm::min(at + 1, chart.size - 1);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        if (const Texel& texel = texels[IndexOf({x, y})]; texel.lit) visit(texel);
      }
    }
  }

  // Steps read their neighbours from `texels` and write into a copy. Written in place, the result
  // would depend on the order of the visits.
  void Filter(void (ChartPainter::*step)(glm::ivec2, Texel&) const) {
    std::vector<Texel> next = texels;
    ForEachTexel([&](glm::ivec2 at, Texel&) { (this->*step)(at, next[IndexOf(at)]); });
    texels = std::move(next);
  }

  void Cover(const Face& face) {
    const std::array corners{chart.TexelOf(face.points[0]), chart.TexelOf(face.points[1]),
                             chart.TexelOf(face.points[2])};
    // The box is widened to take in texels outside the face that filtering still mixes in. The
    // upper end gets 2 because the conversion to whole numbers rounds down.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(corners[0], glm::min(corners[1], corners[2]))) - 1, 0);
    const glm::ivec2 last =
        glm::min(glm::ivec2(glm::max(corners[0], glm::max(corners[1], corners[2]))) + 2, chart.size - 1);
    for (glm::ivec2 at = first; at.y <= last.y; ++at.y) {
      for (at.x = first.x; at.x <= last.x; ++at.x) {
        Texel& texel = texels[IndexOf(at)];
        // The texel lies within an earlier face already, and nothing can be nearer.
        if (texel.distance == 0) continue;
        const Vec3 weights = NearestWeights(corners, at);
        const float distance =
            glm::distance(corners[0] * weights.x + corners[1] * weights.y + corners[2] * weights.z, Vec2(at));
        if (distance >= texel.distance) continue;
        // A step towards the face's middle keeps the point out of the wall or floor that the face ends at.
        const Vec3 point = Blend(face.points, weights);
        const Vec3 inwards = face.Center() - point;
        // Never goes beyond the middle: if that is 3 units away, the step is 0.02 of the way, and
        // on a tiny face it ends at the middle.
        const Vec3 step = inwards * std::min(kLift / (glm::length(inwards) + 1e-6f), 1.f);
        const Vec3 normal = glm::normalize(Blend(face.normals, weights));
        // On a flat face the two normals agree and kLift is all. Where they are 30 degrees apart,
        // their distance is about 0.52, and the lift grows to about 0.32 units.
        const float lift = kLift + kRoundLift * glm::distance(normal, face.Normal());
        texel = {&face, distance, point + step + normal * lift, normal};
      }
    }
  }

  void Light(glm::ivec2 at, Texel& texel) const {
    if (texel.face->surface.glows) {
      // White, with no sun, passes through the exposure unchanged.
      texel.ambient = Vec3(1);
      texel.lit = true;
      return;
    }
    // The patterns repeat in blocks of 3 by 3 texels, so the blur over a texel and its eight
    // neighbours averages all nine of them.
    const glm::ivec2 cell = at % Lighting::kPatternSide;
    const auto ambient = lighting.AmbientAt(texel.point, texel.normal, cell.y * Lighting::kPatternSide + cell.x);
    texel.ambient = ambient.color;
    texel.lit = !ambient.buried;
    // A buried point gets no sun of its own; FillBuried gives it that of its neighbours.
    texel.sun = texel.lit && lighting.Sunlit(texel.point);
  }

  void FillBuried(glm::ivec2 at, Texel& texel) const {
    if (texel.lit) return;
    glm::vec4 sum(0);
    float count = 0;
    ForEachNeighbour(at, [&](const Texel& other) {
      sum += glm::vec4(other.ambient, other.sun);
      ++count;
    });
    // Marks the texel as lit in the copy, so it serves as a source from the next pass on.
    texel.lit = count > 0;
    // What stays buried may still show through a crack, and should not be black there.
    const glm::vec4 light = texel.lit ? sum / count : glm::vec4(0.3f, 0.28f, 0.3f, 0);
    texel.ambient = Vec3(light);
    texel.sun = light.a;
  }

  void SmoothShadowEdge(glm::ivec2 at, Texel& texel) const {
    constexpr int kSide = 4;
    constexpr float kSpread = 1.4f;  // texels
    bool edge = false;
    // Only texels whose neighbours differ are sampled again, since the sixteen shadow rays would
    // be wasted elsewhere.
    ForEachNeighbour(at, [&](const Texel& other) { edge |= other.sun != texel.sun; });
    if (!edge) return;

    // The size of a texel in units, widened so that the samples of neighbouring texels overlap.
    // Chart sizes are at least 2, so this never divides by zero.
    const Vec2 span = chart.extent / Vec2(chart.size - 1) * kSpread;
    const Vec3 normal = texel.face->Normal();
    int lit = 0;
    for (int sample = 0; sample < kSide * kSide; ++sample) {
      const Vec2 share = (Vec2(sample % kSide, sample / kSide) + 0.5f) / float{kSide} - 0.5f;
      const Vec3 offset = chart.across * (share.x * span.x) + chart.down * (share.y * span.y);
      // Takes out the part of the offset along the normal, so the samples slide along the face and
      // neither sink into it nor rise off it.
      lit += lighting.Sunlit(texel.point + offset - normal * glm::dot(offset, normal));
    }
    // The share of samples in the sun: 12 of 16 give 0.75.
    texel.sun = lit / float{kSide * kSide};
  }

  void BlurAmbient(glm::ivec2 at, Texel& texel) const {
    glm::vec4 sum(0);
    // The fourth component counts the neighbours. The sun is left out, so that shadows stay crisp.
    ForEachNeighbour(at, [&](const Texel& other) { sum += glm::vec4(other.ambient, 1); });
    if (sum.w > 0) texel.ambient = Vec3(sum) / sum.w;
  }

  const Chart& chart;
  const Lighting& lighting;
  std::vector<Texel> texels;
};

}  // namespace

std::shared_ptr<const Picture> PaintLightmap(const Atlas& atlas, const Lighting& lighting) {
  // Starts at zero, which is what the gaps between charts keep.
  std::vector<uint8_t> rgba(atlas.size.x * atlas.size.y * 4);
  for (const Chart& chart : atlas.charts) {
    const ChartPainter painter(chart, lighting);
    for (glm::ivec2 at(0); at.y < chart.size.y; ++at.y) {
      for (at.x = 0; at.x < chart.size.x; ++at.x) {
        // Chart texels start at (0, 0), and the corner given by the packing moves them to their
        // place in the atlas.
        const glm::ivec2 place = chart.corner + at;
        std::ranges::copy(ToBytes(painter.ColorAt(at)), &rgba[(place.y * atlas.size.x + place.x) * 4]);
      }
    }
  }
  return std::make_shared<Picture>(atlas.size.x, atlas.size.y, std::move(rgba));
}

}  // namespace windup::bake
