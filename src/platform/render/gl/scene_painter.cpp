#include "platform/render/gl/scene_painter.h"

#include <algorithm>

namespace windup::gl {
namespace {

constexpr glm::ivec2 kShadowSize{1024};
// The first-person layer has the depths up to this one to itself, and so lies before all of the world.
constexpr float kFirstPersonDepth = 0.05f;

// Of the chunks in sight, the nearest first.
std::vector<std::size_t> ChunksInOrder(const Map& map, const View& view) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < map.chunks.size(); ++i) {
    if (view.SeesBox(map.chunks[i].boundsMin, map.chunks[i].boundsMax)) order.push_back(i);
  }
  // A vast chunk, such as the room round the map, is near by its box but lies behind all else.
  std::ranges::sort(order, {}, [&](std::size_t i) {
    const MapChunk& chunk = map.chunks[i];
    return glm::length(glm::max(glm::abs(chunk.boundsMin - view.eye), glm::abs(chunk.boundsMax - view.eye)));
  });
  return order;
}

}  // namespace

void ScenePainter::PaintShadows(const RenderQueue& queue) {
  if (!queue.sun || !queue.map) return;
  Fit(shadows, RenderTarget::Kind::Depth, kShadowSize).Bind();
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDepthRangef(0, 1);
  glClear(GL_DEPTH_BUFFER_BIT);
  Look(queue, *queue.sun);
  figures.PaintShadowCasters(queue);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadows->texture);
  glActiveTexture(GL_TEXTURE0 + kPictureUnit);
}

// What is opaque goes from near to far, so that each pixel is shaded about once; what is see-through goes back again.
void ScenePainter::Paint(const RenderQueue& queue) {
  glEnable(GL_DEPTH_TEST);
  EnterFirstPerson(queue);
  figures.PaintOpaque(queue, queue.firstPerson);

  EnterWorld(queue);
  figures.PaintOpaque(queue, queue.world);
  if (queue.map) PaintMap(queue);
  if (!queue.camera.subject) PaintSky(queue.world.view);
  figures.PaintSeeThrough(queue, queue.world);
  sprites.Paint(queue.world);

  EnterFirstPerson(queue);
  figures.PaintSeeThrough(queue, queue.firstPerson);
  sprites.Paint(queue.firstPerson);
  EnterWorld(queue);
}

void ScenePainter::EnterWorld(const RenderQueue& queue) {
  glDepthRangef(kFirstPersonDepth, 1);
  Look(queue, queue.world.view);
}

void ScenePainter::EnterFirstPerson(const RenderQueue& queue) {
  glDepthRangef(0, kFirstPersonDepth);
  Look(queue, queue.firstPerson.view);
}

void ScenePainter::Look(const RenderQueue& queue, const View& view) {
  const Environment::Look& look = queue.look;
  const float fogPerUnit = 1 / std::max(look.fogEnd - look.fogStart, 1.f);
  const SceneBlock block{.toClip = view.toClip,
                         .toShadow = queue.sun ? queue.sun->toClip : Mat4(1),
                         .eye = Vec4(view.eye, 1),
                         .toSun = Vec4(look.lighting.toSun, 0),
                         .sun = look.lighting.sun,
                         .shade = look.lighting.shade,
                         .tint = look.sky.tint,
                         .zenith = look.sky.zenith,
                         .horizon = look.sky.horizon,
                         .fog = {fogPerUnit, -look.fogStart * fogPerUnit, 0, 0}};
  glBindBuffer(GL_UNIFORM_BUFFER, sceneBlock);
  glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, sceneBlock);
}

void ScenePainter::PaintMap(const RenderQueue& queue) {
  const GpuMap& copy = gpu.CopyOf(queue.map);
  (queue.sun ? shadowedMap : map).Use();
  gpu.Bind(copy.lightmap, Gpu::Sampling::NoMipmaps);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  for (const std::size_t i : ChunksInOrder(*queue.map, queue.world.view)) {
    gpu.Draw(copy.chunks[i], 0, queue.map->chunks[i].indices.size());
  }
}

void ScenePainter::PaintSky(const View& view) {
  const glm::mat3 toSight(view.right * (view.slope * view.aspect), view.up * view.slope, view.forward);
  sky.Use();
  glUniformMatrix3fv(sky.matrix, 1, GL_FALSE, &toSight[0][0]);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBindVertexArray(noVertices);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace windup::gl
