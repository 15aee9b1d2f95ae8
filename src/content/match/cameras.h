#pragma once

#include "content/match/match_scene.h"

namespace windup {

class Camera;

// The first-person, third-person and security cameras of a match.
void AddCameras(const MatchScene& scene);
// A camera on the world, blind to the first-person arms. Of those that are shown, the highest order draws.
Camera& AddWorldCamera(Object& object, int order = 0);

}  // namespace windup
