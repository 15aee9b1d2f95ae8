#pragma once

#include <stdexcept>

namespace windup {

// There is no window, no OpenGL ES 3.0 context, or the driver refuses what it must offer.
class GraphicsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace windup
