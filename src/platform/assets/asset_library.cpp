/*
 * Keeps one shared Bundle per name and opens it when first needed. Open throws on failure, while
 * BundleOf, behind the lookups by path, turns the same failure into null and remembers it.
 */
#include "platform/assets/asset_library.h"

#include <fmt/format.h>

#include "platform/assets/asset_error.h"
#include "platform/assets/files.h"
#include "platform/world/log.h"

namespace windup {

BundleArrival AssetLibrary::ArrivalOf(const std::string& bundleName) const {
  // A name that already has a slot, even a null one, is not asked about again.
  if (!arrivals || !IsContainedName(bundleName) || bundles.contains(bundleName)) return {};
  return arrivals(bundleName);
}

std::shared_ptr<const Bundle> AssetLibrary::Open(const std::string& bundleName) {
  if (!IsContainedName(bundleName)) throw AssetError("\"" + bundleName + "\" is no bundle name");
  if (const BundleArrival arrival = ArrivalOf(bundleName); arrival.onItsWay || !arrival.error.empty()) {
    throw AssetError(fmt::format("the bundle {} {}", bundleName, arrival.onItsWay ? "is on its way" : arrival.error));
  }
  // The slot exists before the bundle is opened, so a throw leaves it null. BundleOf then answers
  // null without touching the disk, whereas another Open tries again.
  std::shared_ptr<const Bundle>& bundle = bundles[bundleName];
  if (!bundle) bundle = std::make_shared<Bundle>(folder / bundleName);
  return bundle;
}

const Bundle* AssetLibrary::BundleOf(std::string_view path) {
  const std::string_view bundleName = BundleNameOf(path);
  if (const auto known = bundles.find(bundleName); known != bundles.end()) return known->second.get();
  try {
    return Open(std::string(bundleName)).get();
  } catch (const AssetError&) {
    return nullptr;
  }
}

std::size_t AssetLibrary::ReleaseUnused() {
  std::size_t left = 0;
  for (const auto& entry : bundles) {
    if (entry.second) left += entry.second->ReleaseUnused();
  }
  return left;
}

void AssetLibrary::ReportMissing(const std::string& path) {
  if (reported.insert(path).second) Log::Error("Missing asset {}", path);
}

}  // namespace windup
