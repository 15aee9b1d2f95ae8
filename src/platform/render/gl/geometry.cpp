/*
 * Uploads vertices and indices and tells the GPU how each vertex type is laid out. Fill comes
 * first in every constructor, because it leaves the vertex array and the vertex buffer bound, and
 * Describe records its attributes against those two. Streaming later replaces the data but keeps
 * the buffers, so the description stays valid. Draw then needs to bind nothing but the vertex
 * array.
 */
#include "platform/render/gl/geometry.h"

#include "platform/render/gl/shaders.h"
#include "platform/render/render_pass.h"
#include "platform/ui/draw_list.h"

namespace windup::gl {
namespace {

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class VertexType>
void Describe(Attribute attribute, int components, std::size_t offset, GLenum type = GL_FLOAT) {
  glEnableVertexAttribArray(attribute);
  // Bone numbers have to reach the shader as integers; the other call would turn them into floats.
  if (type == GL_UNSIGNED_INT) {
    glVertexAttribIPointer(attribute, components, type, sizeof(VertexType), Offset(offset));
  } else {
    // Types other than float are normalised: a byte of 255 arrives as 1.0.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(VertexType), Offset(offset));
  }
}

}  // namespace

Geometry::Geometry(const Mesh& mesh) {
  Fill(std::as_bytes(std::span(mesh.vertices)), std::as_bytes(std::span(mesh.indices)), GL_STATIC_DRAW);
  Describe<Vertex>(kPosition, 3, offsetof(Vertex, position));
  Describe<Vertex>(kColor, 4, offsetof(Vertex, color));
  Describe<Vertex>(kUv, 2, offsetof(Vertex, uv));
  Describe<Vertex>(kNormal, 3, offsetof(Vertex, normal));
  Describe<Vertex>(kBone, 1, offsetof(Vertex, bone), GL_UNSIGNED_INT);
}

// Sixteen-bit indices limit a chunk to 65,536 vertices.
Geometry::Geometry(const MapChunk& chunk) : shortIndices(true) {
  Fill(std::as_bytes(std::span(chunk.vertices)), std::as_bytes(std::span(chunk.indices)), GL_STATIC_DRAW);
  Describe<MapVertex>(kPosition, 3, offsetof(MapVertex, position));
  Describe<MapVertex>(kColor, 4, offsetof(MapVertex, color), GL_UNSIGNED_BYTE);
  Describe<MapVertex>(kUv, 2, offsetof(MapVertex, lightUv));
}

Geometry Geometry::ForSprites() {
  // Filled with nothing, which still binds what Describe needs.
  Geometry geometry;
  Describe<SpriteVertex>(kPosition, 3, offsetof(SpriteVertex, position));
  Describe<SpriteVertex>(kColor, 4, offsetof(SpriteVertex, color));
  Describe<SpriteVertex>(kUv, 2, offsetof(SpriteVertex, uv));
  return geometry;
}

Geometry Geometry::ForCanvas() {
  Geometry geometry;
  Describe<CanvasVertex>(kPosition, 3, offsetof(CanvasVertex, position));
  Describe<CanvasVertex>(kColor, 4, offsetof(CanvasVertex, color), GL_UNSIGNED_BYTE);
  Describe<CanvasVertex>(kUv, 2, offsetof(CanvasVertex, uv));
  return geometry;
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
  glBindVertexArray(layout);
  // The offset is in bytes: index 6 lies at byte 12 with short indices and at byte 24 with long
  // ones.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                 Offset(firstIndex * (shortIndices ? sizeof(uint16_t) : sizeof(uint32_t))));
}

void Geometry::Fill(std::span<const std::byte> vertices, std::span<const std::byte> indices, GLenum usage) {
  // Has to come before the index buffer is bound: that binding is stored in the current vertex
  // array, and would otherwise end up in another geometry's.
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices), indices.data(), usage);
}

}  // namespace windup::gl
