#include "platform/assets/assets.h"

namespace windup {

std::filesystem::path ShippedStreamingFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "streaming";
}

// Whatever is not in the folder by now never comes, and opening it says so.
BundleArrival ArrivalOfShippedBundle(const std::string&) { return {}; }

}  // namespace windup
