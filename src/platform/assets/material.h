#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/picture.h"
#include "platform/world/math.h"

namespace windup {

// A surface shows vertex colour x `color` x `picture`. Like the vertex colours, `color` is as displayed (sRGB).
struct Material {
  std::string name;
  Color color{1, 1, 1, 1};
  std::shared_ptr<const Picture> picture;  // optional; repeats
  bool blend = false;                      // see-through, by alpha
  bool unlit = false;                      // shown as it is: it glows, or its light is baked into the vertices
  bool doubleSided = false;

  bool operator==(const Material&) const = default;
};

}  // namespace windup
