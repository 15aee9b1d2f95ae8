#pragma once

#include <string>

#include "bake/sound/wave.h"

namespace windup::bake {

// The bytes of an Ogg Vorbis file.
std::string EncodeVorbis(const Track& track);

}  // namespace windup::bake
