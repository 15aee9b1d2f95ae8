#pragma once

#include "bake/text/statement.h"
#include "platform/animation/graph.h"

namespace windup::bake {

// Adds the state machine of a `layer` statement to a graph that has all its clips.
void ReadLayer(const Statement& layer, Graph& graph);

}  // namespace windup::bake
