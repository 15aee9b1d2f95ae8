/*
 * Keeps bake results and finds them again in two steps. Store files the packed outputs under a
 * digest of the recipe and of the inputs' digests, and writes a list of those inputs beside them.
 * Find reads that list, hashes the same paths as they are now, and looks for outputs under the
 * digest that results.
 */
#include "bake/bake_cache.h"

#include <nlohmann/json.hpp>

#include "bake/digest.h"
#include "platform/assets/files.h"

namespace windup::bake {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Output, bundle, fileName, bytes)

namespace {

using Json = nlohmann::json;
using Inputs = std::map<std::string, std::string>;

std::string DigestOf(const std::string& recipe, const Inputs& inputs) { return Digest(recipe + Json(inputs).dump()); }

}  // namespace

BakeCache::BakeCache(std::filesystem::path folder, std::filesystem::path sourceFolder)
    : folder(std::move(folder)), sourceFolder(std::move(sourceFolder)) {}

std::optional<Baked> BakeCache::Find(const std::string& recipe) const {
  try {
    Inputs inputs = Json::parse(ReadFile(folder / (recipe + ".inputs")));
    // The stored digests give way to present ones. An edited input thus leads to another name,
    // where nothing is filed unless that very state was baked before.
    for (auto& [path, digest] : inputs) digest = Digest(ReadFile(sourceFolder / path));
    const std::string digest = DigestOf(recipe, inputs);
    return Baked{digest, Json::from_msgpack(ReadFile(folder / digest))};
  } catch (const std::exception&) {
    return std::nullopt;  // never stored, damaged, or an input is gone: baking again settles all three
  }
}

Baked BakeCache::Store(const std::string& recipe, const Job& job) const {
  Baked baked{DigestOf(recipe, job.Inputs()), job.Outputs()};
  std::string packed;
  Json::to_msgpack(Json(baked.outputs), packed);
  WriteFile(folder / baked.digest, packed);
  WriteFile(folder / (recipe + ".inputs"), Json(job.Inputs()).dump());
  return baked;
}

}  // namespace windup::bake
