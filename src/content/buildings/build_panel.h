#pragma once

#include "content/ui/node.h"
#include "heroes/buildings/function_panel_controller.h"

namespace windup {

// The Engineer's build menu and his information panel, both hidden.
FunctionPanelController& AddBuildPanel(ui::Node parent);

}  // namespace windup
