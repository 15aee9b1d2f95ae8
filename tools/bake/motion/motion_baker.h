#pragma once

#include "bake/job.h"

namespace windup::bake {

// Bakes each `motion NAME` of a .motion source into NAME.motion. docs/content.md describes the format.
void BakeMotions(Job& job);

}  // namespace windup::bake
