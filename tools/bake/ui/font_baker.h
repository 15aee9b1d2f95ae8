#pragma once

#include "bake/job.h"

namespace windup::bake {

// Each line `font NAME FILE` copies a TrueType or OpenType file into the bundle.
void BakeFonts(Job& job);

}  // namespace windup::bake
