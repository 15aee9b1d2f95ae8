#include "platform/assets/assets.h"

namespace windup {

std::filesystem::path ShippedStreamingFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "streaming";
}

}  // namespace windup
