#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/assets/mesh.h"
#include "platform/render/materials.h"
#include "platform/render/sprite_sheet.h"
#include "platform/render/view.h"

namespace windup {

struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  const Materials* materials = nullptr;
  std::size_t firstMatrix = 0;  // in the queue's `matrices`: the mesh's own, or one for each bone
  std::size_t matrixCount = 1;
  Vec3 center{0};
  Color teamRim{0};  // see `MeshRenderer`
};

struct SpriteVertex {
  Vec3 position;
  Vec2 uv;
  Color color;  // see `Paint`
};

// A colour as sprites take it. At a `glow` of 0 it covers what is behind it, and at 1 it only adds light.
inline Color Paint(Color color, float glow = 0) { return {Vec3(color) * color.a, color.a * (1 - glow)}; }

struct SpriteQuad {
  std::array<SpriteVertex, 4> corners;  // round the quad
  float depth = 0;                      // the deepest is drawn first
};

// A point on the middle line of a ribbon.
struct RibbonPoint {
  Vec3 position;
  float width;
  Color paint;
};

// What is seen through one lens.
class RenderPass {
 public:
  explicit RenderPass(const View& view) : view(view) {}

  // `across` and `upward` reach from the centre to the edges.
  void AddQuad(SpriteShape shape, Vec3 center, Vec3 across, Vec3 upward, Color paint);
  // A quad that faces the eye, rolled by some degrees. It is drawn where the near side of a ball of its size would be,
  // so that floors and figures seldom slice it.
  void AddSprite(SpriteShape shape, Vec3 center, Vec2 size, float roll, Color paint);
  // A band that turns its face to the eye all along.
  void AddRibbon(std::span<const RibbonPoint> points);

  View view;
  std::vector<MeshDraw> meshes;
  std::vector<SpriteQuad> sprites;
};

}  // namespace windup
