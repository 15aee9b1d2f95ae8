#pragma once

#include <optional>
#include <vector>

#include "platform/render/environment.h"
#include "platform/render/view.h"
#include "platform/world/object.h"

namespace windup {

// Looks along its object's forward direction. Of the live cameras, the one of the highest order fills the screen.
// A camera with a `subject` never does: it draws that model alone, wherever a screen's `ModelView` shows it.
class Camera : public Component {
 public:
  struct Ray {
    Vec3 origin;
    Vec3 direction;
  };

  // The one that fills the screen, or null.
  static Camera* Main();

  // A point of the picture counts from (0, 0) at its top left to (1, 1); `aspect` is its width over its height.
  // None for what lies behind the camera.
  std::optional<Vec2> WorldToScreen(Vec3 point, float aspect) const;
  Ray ScreenRay(Vec2 point, float aspect) const;

  View WorldView(float aspect) const;
  View FirstPersonView(float aspect) const;

  float fieldOfView = 60;  // degrees, from the bottom to the top
  float nearest = 0.3f;
  float farthest = 1500;
  LayerMask layers = kAllLayers;
  int order = 0;

  // That layer is drawn over the world through a lens of its own, so arms never cut into a wall and a scope does not
  // zoom them. Leave it out of the `layers` of every other camera.
  std::optional<Layer> firstPersonLayer;
  float firstPersonFieldOfView = 60;

  // The tree that this camera draws. If the scene has a main camera too, keep the tree out of its sight.
  Ref<Object> subject;
  // Trees that this camera leaves out, such as figures that the lens has come too close to.
  std::vector<Ref<Object>> unseen;
  Lighting subjectLighting;  // `toSun` is in the camera's own space
};

}  // namespace windup
