/*
 * Lists a canvas with the current screen while it is enabled, and takes its size from `worldSize`
 * or that screen.
 */
#include "platform/ui/canvas.h"

#include "platform/ui/screen.h"
#include "platform/world/runtime.h"

namespace windup {

Vec2 Canvas::Size() const { return IsInWorld() ? worldSize : Current<Screen>().Size(); }

void Canvas::OnEnable() { Current<Screen>().canvases.Add(*this); }

void Canvas::OnDisable() { Current<Screen>().canvases.Remove(*this); }

}  // namespace windup
