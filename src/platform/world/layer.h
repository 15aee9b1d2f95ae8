#pragma once

#include <cstdint>

namespace windup {

// Every object is on one layer. Casts, the collision matrix and cameras choose objects by layer.
using Layer = std::uint8_t;
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr Layer kDefaultLayer = 0;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << layers) | ...);
}

}  // namespace windup
