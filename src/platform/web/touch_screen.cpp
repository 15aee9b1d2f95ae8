/*
 * Asks the page about touch, taking any nonzero answer as yes.
 */
#include "platform/render/window.h"

extern "C" int windup_page_has_touch_screen();

namespace windup {

bool Window::HasTouchScreen() const { return windup_page_has_touch_screen(); }

}  // namespace windup
