#include <SDL.h>

#include "platform/render/window.h"

namespace windup {

// Touch pads are touch devices too, but not direct ones.
bool Window::HasTouchScreen() const {
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
    const SDL_TouchID device = SDL_GetTouchDevice(i);
    if (device != SDL_MOUSE_TOUCHID && SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT) return true;
  }
  return false;
}

}  // namespace windup
