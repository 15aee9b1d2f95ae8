#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/bundle.h"

namespace windup {

// An asset that waits to be preloaded: from a bundle, from a place in a pack's file or, with neither, from the
// streaming folder.
struct GameAssetReference {
  std::string assetName;
  std::string assetLocation;
  std::shared_ptr<const Bundle> assetBundle;
  int64_t assetSize = 0;
  int64_t assetOffset = 0;
};

}  // namespace windup
