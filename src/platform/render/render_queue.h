#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/map.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/render_pass.h"

namespace windup {

// All that one camera sees of the current runtime, culled and in drawing order. It points into the components, so it
// is good until the next step.
class RenderQueue {
 public:
  RenderQueue(const Camera& camera, float aspect);

  RenderPass& PassOf(const Object& object) {
    return object.GetLayer() == camera.firstPersonLayer ? firstPerson : world;
  }

  const Camera& camera;
  const int quality;
  Environment::Look look;
  std::shared_ptr<const Map> map;
  RenderPass world;
  RenderPass firstPerson;
  std::vector<Mat4> matrices;

  std::optional<View> sun;  // set where figures cast real shadows
  std::vector<MeshDraw> shadowCasters;
};

}  // namespace windup
