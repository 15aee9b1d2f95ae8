#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/asset_library.h"
#include "platform/world/runtime.h"

namespace windup {

// A runtime's way to its library. Unless one is installed with another library, it is the folder "streaming" beside
// the program, shared by all runtimes of the thread. Once a scene has replaced another, what only the old one held is
// released, and the GPU's copies follow.
class Assets : public System {
 public:
  Assets();
  explicit Assets(std::shared_ptr<AssetLibrary> library);

  AssetLibrary& Library() const { return *library; }

 private:
  std::shared_ptr<AssetLibrary> library;
};

// The bundles that came with the game: on the desktop the folder "streaming" beside the program, in the browser a
// folder in memory that the site's bundles are fetched into.
std::filesystem::path ShippedStreamingFolder();

// Whether a bundle of that folder can be opened yet. On the desktop every shipped bundle lies there from the start;
// in the browser the page brings those of the first screen before the program starts, and the first question about
// any other sets it on its way from the site.
BundleArrival ArrivalOfShippedBundle(const std::string& name);

// While a bundle of the runtime's library is on its way, how far it has come; nothing once it is there or cannot
// come. A scene whose build reads the bundle waits with this (`Scene::onItsWay`).
std::optional<float> BundleOnItsWay(const std::string& name);

// `LoadAsset<Model>("heroes/scout")`: decoded once, while a scene or anyone else holds it; null, with an error line,
// when it is missing or damaged.
template <class T>
std::shared_ptr<const T> LoadAsset(std::string_view path) {
  return Current<Assets>().Library().Load<T>(path);
}

template <class T>
bool HasAsset(std::string_view path) {
  return Current<Assets>().Library().Has<T>(path);
}

}  // namespace windup
