/*
 * Pairs a vertex array with its two buffers, filled once from a mesh or map chunk, or again and
 * again through Stream.
 */
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/assets/map.h"
#include "platform/assets/mesh.h"
#include "platform/render/gl/handle.h"

namespace windup::gl {

// Indexed triangles on the GPU.
class Geometry {
 public:
  explicit Geometry(const Mesh& mesh);
  explicit Geometry(const MapChunk& chunk);
  // Empty, to be given new triangles every frame.
  static Geometry ForSprites();
  static Geometry ForCanvas();

  // Replaces all that was there. The vertex type has to be the one that the factory function
  // described.
  template <class VertexType>
  void Stream(const std::vector<VertexType>& vertices, std::span<const uint32_t> indices) {
    Fill(std::as_bytes(std::span(vertices)), std::as_bytes(indices), GL_STREAM_DRAW);
  }
  void Draw(std::size_t firstIndex, std::size_t indexCount) const;

 private:
  Geometry() { Fill({}, {}, GL_STREAM_DRAW); }

  void Fill(std::span<const std::byte> vertices, std::span<const std::byte> indices, GLenum usage);

  VertexArray layout;
  Buffer vertexBuffer;
  Buffer indexBuffer;
  // Draw takes the index type from this, so it must match the indices that Fill was given.
  bool shortIndices = false;
};

}  // namespace windup::gl
