#pragma once

#include <cstdint>
#include <vector>

#include "platform/world/math.h"

namespace windup {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Color color{1, 1, 1, 1};  // as displayed (sRGB)
  Vec2 uv{0};               // (0, 0) is a picture's top left
  uint32_t bone = 0;        // index into the skin's joints: a toy's parts are rigid, so one bone is enough
};

// A run of a mesh's indices that is drawn with one material.
struct Submesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  int material = 0;  // index into the model's materials
};

// Indexed triangles. The front of the triangle a, b, c is the side that cross(b - a, c - a) points to, from where its
// corners are seen clockwise.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Submesh> submeshes;
  Vec3 boundsMin{0};
  Vec3 boundsMax{0};

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  // Makes the bounds the box round the vertices.
  void FitBounds();
};

}  // namespace windup
