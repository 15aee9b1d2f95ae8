#include "platform/assets/assets.h"

namespace windup {

// Where index.html puts the site's bundles, as bundles/index.json lists them.
std::filesystem::path ShippedStreamingFolder() { return "/bundles"; }

}  // namespace windup
