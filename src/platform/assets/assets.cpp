#include "platform/assets/assets.h"

#include <malloc.h>

#include "platform/world/scenes.h"

namespace windup {
namespace {

// Bytes. Blocks this large, such as pictures, sounds and meshes, are mapped each on its own and so go back to the
// system as soon as they are freed. Left to itself the allocator raises this bar to the largest block freed so far, and
// keeps what a scene freed as holes in its heap.
constexpr int kLeastMappedBlock = 256 * 1024;

std::shared_ptr<AssetLibrary> ShippedLibrary() {
  static thread_local const auto library =
      std::make_shared<AssetLibrary>(ShippedStreamingFolder(), ArrivalOfShippedBundle);
  return library;
}

}  // namespace

Assets::Assets() : Assets(ShippedLibrary()) {}

Assets::Assets(std::shared_ptr<AssetLibrary> library) : library(std::move(library)) {
  [[maybe_unused]] static const int mapped = mallopt(M_MMAP_THRESHOLD, kLeastMappedBlock);
  Current<Scenes>().onLoaded.Connect(this, [this] {
    this->library->ReleaseUnused();
    // What was freed goes back to the system, rather than staying with the allocator as the peak of the last scene.
    malloc_trim(0);
  });
}

std::optional<float> BundleOnItsWay(const std::string& name) {
  const BundleArrival arrival = Current<Assets>().Library().ArrivalOf(name);
  return arrival.onItsWay ? std::optional(arrival.progress) : std::nullopt;
}

}  // namespace windup
