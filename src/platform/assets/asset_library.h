#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/assets/bundle.h"

namespace windup {

// How far a bundle has come to its folder.
struct BundleArrival {
  bool onItsWay = false;  // ask again in a later frame
  float progress = 1;     // of its bytes, 0 to 1
  std::string error;      // why it will not come
};

// The bundles of the streaming folder, opened on demand. An asset's path is "bundle/name", without extension; see
// Bundle for what makes a type an asset. Assets are immutable, so the Runtimes of one thread may share a library.
// Game code reaches it through assets.h, which releases what no scene holds any more each time a scene is replaced.
class AssetLibrary {
 public:
  // Where bundles can still be on their way to the folder, `arrivals` says how far each has come.
  using Arrivals = std::function<BundleArrival(const std::string& bundleName)>;

  explicit AssetLibrary(std::filesystem::path folder, Arrivals arrivals = {})
      : folder(std::move(folder)), arrivals(std::move(arrivals)) {}

  const std::filesystem::path& Folder() const { return folder; }

  // Asking may set the bundle on its way. A name that would leave the folder has nothing on its way.
  BundleArrival ArrivalOf(const std::string& bundleName) const;

  // Throws AssetError, also while the bundle is still on its way.
  std::shared_ptr<const Bundle> Open(const std::string& bundleName);

  template <class T>
  bool Has(std::string_view path) {
    const Bundle* bundle = BundleOf(path);
    return bundle && bundle->Has<T>(NameOf(path));
  }

  // Forgets the decoded assets that nobody else holds; see Bundle. Returns how many are left.
  std::size_t ReleaseUnused();

  // Null, with an error line the first time, when the asset is missing or damaged; quietly null while its bundle is
  // still on its way.
  template <class T>
  std::shared_ptr<const T> Load(std::string_view path) {
    if (Has<T>(path)) return BundleOf(path)->Load<T>(NameOf(path));
    if (!ArrivalOf(std::string(BundleNameOf(path))).onItsWay) ReportMissing(std::string(path).append(T::kExtension));
    return nullptr;
  }

 private:
  static std::string_view BundleNameOf(std::string_view path) { return path.substr(0, path.find('/')); }
  static std::string_view NameOf(std::string_view path) { return path.substr(path.find('/') + 1); }
  const Bundle* BundleOf(std::string_view path);
  void ReportMissing(const std::string& path);

  std::filesystem::path folder;
  Arrivals arrivals;
  std::map<std::string, std::shared_ptr<const Bundle>, std::less<>> bundles;  // null: it could not be opened
  std::set<std::string> reported;
};

}  // namespace windup
