#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake/job.h"

namespace windup::bake {

// What a source came to, with a digest of all that went into it.
struct Baked {
  std::string digest;
  std::vector<Output> outputs;
};

// Earlier results, found by content, so that several builds may share one folder at the same time.
// A recipe is a digest of a source's name and text and of its baker's code. The file RECIPE.inputs lists what that
// job read, and the outputs are filed under a digest of the recipe and of those files.
class BakeCache {
 public:
  BakeCache(std::filesystem::path folder, std::filesystem::path sourceFolder);

  std::optional<Baked> Find(const std::string& recipe) const;
  Baked Store(const std::string& recipe, const Job& job) const;

 private:
  std::filesystem::path folder;
  std::filesystem::path sourceFolder;
};

}  // namespace windup::bake
