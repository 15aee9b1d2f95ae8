#pragma once

#include "content/ui/node.h"

namespace windup {

// The lines over a field that is always there, filling a part of a card. It goes on listening while that is hidden.
void AddRoomChat(ui::Node parent);
// A button on the left of the match display, with the lines below it; it opens a field.
void AddMatchChat(ui::Node overlay);

}  // namespace windup
