#pragma once

#include "content/ui/node.h"
#include "core/startup/loading_scene_transition.h"

namespace windup {

// Lays out the start-up screen on a canvas, and wires the loader to it.
LoadingSceneTransition& AddLoadingScreen(ui::Node canvas, GameAssetManager& assets);

}  // namespace windup
