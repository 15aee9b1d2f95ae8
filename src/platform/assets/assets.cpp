#include "platform/assets/assets.h"

namespace windup {
namespace {

std::shared_ptr<AssetLibrary> ShippedLibrary() {
  static thread_local const auto library =
      std::make_shared<AssetLibrary>(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "streaming");
  return library;
}

}  // namespace

Assets::Assets() : Assets(ShippedLibrary()) {}

}  // namespace windup
