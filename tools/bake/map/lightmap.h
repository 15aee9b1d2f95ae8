/*
 * Declares the step that paints the light on an atlas into one shared picture.
 */
#pragma once

#include <memory>

#include "bake/map/atlas.h"
#include "bake/map/lighting.h"
#include "platform/assets/picture.h"

namespace windup::bake {

std::shared_ptr<const Picture> PaintLightmap(const Atlas& atlas, const Lighting& lighting);

}  // namespace windup::bake
