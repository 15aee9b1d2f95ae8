#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace windup::bake {

struct BakeFolders {
  std::filesystem::path sources;
  std::filesystem::path bundles;
  std::filesystem::path cache;
};

struct BakeReport {
  int sourcesBaked = 0;  // not counting those found in the cache
  int bundlesWritten = 0;
  std::vector<std::string> errors;
};

// Brings the bundles up to date with the sources, on all cores. When a source fails, no bundle is touched.
BakeReport BakeAll(const BakeFolders& folders);

}  // namespace windup::bake
