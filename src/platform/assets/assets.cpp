#include "platform/assets/assets.h"

#include "platform/world/scenes.h"

namespace windup {
namespace {

std::shared_ptr<AssetLibrary> ShippedLibrary() {
  static thread_local const auto library =
      std::make_shared<AssetLibrary>(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "streaming");
  return library;
}

}  // namespace

Assets::Assets() : Assets(ShippedLibrary()) {}

Assets::Assets(std::shared_ptr<AssetLibrary> library) : library(std::move(library)) {
  Current<Scenes>().onLoaded.Connect(this, [this] { this->library->ReleaseUnused(); });
}

}  // namespace windup
