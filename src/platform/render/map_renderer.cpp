/*
 * Sets the environment from the map's atmosphere when enabled, and puts the map into the queue at
 * each submit.
 */
#include "platform/render/map_renderer.h"

#include "platform/render/environment.h"
#include "platform/render/render_queue.h"
#include "platform/world/runtime.h"

namespace windup {

void MapRenderer::OnEnable() {
  if (!map) return;
  const MapAtmosphere& air = map->atmosphere;
  Current<Environment>().Set({.lighting = {air.toSun, air.sunColor, air.shadeColor},
                              .sky = {air.skyColor, air.fogColor},
                              .fogStart = air.fogStart,
                              .fogEnd = air.fogEnd});
}

// The queue holds one map, so the last renderer to submit wins.
void MapRenderer::Submit(RenderQueue& queue) { queue.map = map; }

}  // namespace windup
