#pragma once

#include "content/ui/kit.h"

// What several scenes of the front end have in common.
namespace windup {

void AddLayoutManager();
// The playroom behind a whole screen. It keeps pointers from what lies below.
ui::Node AddToyRoom(ui::Node parent);
// Has a button "Retry" and no way out but that, unless its close button is shown.
ui::Dialog AddNoConnectionPanel(ui::Node parent);
// A turning key over a veil that keeps pointers from its parent. It starts hidden.
ui::Node AddBusyCover(ui::Node parent, std::string name, Sprite veil);

}  // namespace windup
