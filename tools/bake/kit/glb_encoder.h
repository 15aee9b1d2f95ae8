#pragma once

#include <string>

#include "platform/assets/model.h"

namespace windup::bake {

// The model as a binary glTF file, which Model::Decode reads back.
std::string EncodeGlb(const Model& model);

}  // namespace windup::bake
