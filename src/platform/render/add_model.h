#pragma once

#include <string>
#include <string_view>

#include "platform/assets/model.h"
#include "platform/world/object.h"

namespace windup {

// Adds a child named after the model ("scout" for "heroes/scout") and returns it. Below it is one object for each of
// the model's nodes, by the node's name, on the parent's layer, with a `MeshRenderer` where the node has a mesh.
// A missing model is logged and leaves the child empty.
Object& AddModel(Object& parent, std::string_view path);
Object& AddModel(Object& parent, const Model& model, std::string name);

}  // namespace windup
