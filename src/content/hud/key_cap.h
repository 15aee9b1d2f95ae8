#pragma once

#include <string>

#include "content/ui/kit.h"

namespace windup::ui {

// A little key with its name on it.
Node AddKeyCap(Node parent, std::string name);
// Lets a key press a button of the match. Without a touch screen the button shows that key on its lower edge.
Node WithKey(Node button, Key key);

}  // namespace windup::ui
