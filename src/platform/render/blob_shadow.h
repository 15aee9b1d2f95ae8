#pragma once

#include "platform/render/drawable.h"
#include "platform/world/layer.h"

namespace windup {

// A round shadow on the ground below its object, which is at the figure's feet. It fades as the figure rises.
class BlobShadow : public Drawable {
 public:
  // With no ground layers it lies at the object itself, as under a model in a screen.
  explicit BlobShadow(float radius = 1.3f, LayerMask groundLayers = kAllLayers)
      : radius(radius), groundLayers(groundLayers) {}

  void Submit(RenderQueue& queue) override;

  float radius;
  LayerMask groundLayers;
};

}  // namespace windup
