#pragma once

#include <memory>

#include "platform/assets/map.h"
#include "platform/render/drawable.h"

namespace windup {

// Shows a baked map, in world space, and gives the scene the map's light, sky and fog.
class MapRenderer : public Drawable {
 public:
  explicit MapRenderer(std::shared_ptr<const Map> map) : map(std::move(map)) {}

  void OnEnable() override;
  void Submit(RenderQueue& queue) override;

 private:
  std::shared_ptr<const Map> map;
};

}  // namespace windup
