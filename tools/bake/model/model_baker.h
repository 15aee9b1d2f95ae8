#pragma once

#include "bake/job.h"

namespace windup::bake {

// Bakes a .model source (see model_source.h) into a .glb for each model and a .png for each picture.
void BakeModels(Job& job);

}  // namespace windup::bake
