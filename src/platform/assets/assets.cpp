#include "platform/assets/assets.h"

#include <malloc.h>

#include "platform/world/scenes.h"

namespace windup {
namespace {

std::shared_ptr<AssetLibrary> ShippedLibrary() {
  static thread_local const auto library = std::make_shared<AssetLibrary>(ShippedStreamingFolder());
  return library;
}

}  // namespace

std::filesystem::path ShippedStreamingFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "streaming";
}

Assets::Assets() : Assets(ShippedLibrary()) {}

Assets::Assets(std::shared_ptr<AssetLibrary> library) : library(std::move(library)) {
  Current<Scenes>().onLoaded.Connect(this, [this] {
    this->library->ReleaseUnused();
    // What was freed goes back to the system, rather than staying with the allocator as the peak of the last scene.
    malloc_trim(0);
  });
}

}  // namespace windup
