/*
 * Bakes a folder of sources into bundles in three stages. Workers first bake the sources or fetch
 * them from the cache, each result going into its own Source. One thread then sorts the outputs
 * into a plan for each bundle and notes clashes. If there are no errors by then, workers write the
 * bundles whose stamp has changed, and stale ones are removed. Work that throws adds to the shared
 * error list and does not stop the rest.
 */
#include "bake/bakery.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "bake/bake_cache.h"
#include "bake/bakers.h"
#include "bake/bundle_writer.h"
#include "bake/digest.h"

namespace windup::bake {
namespace {

namespace fs = std::filesystem;

struct Source {
  fs::path path;
  const Baker* baker;
  Baked baked;
};

// The views in `files` point into the outputs held by the list of sources, which must therefore
// outlive the plans unchanged.
struct BundlePlan {
  std::map<std::string, std::string_view> files;
  std::string digests;
};

std::vector<Source> FindSources(const fs::path& folder) {
  std::vector<Source> sources;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path path = entry.path().lexically_relative(folder);
    // A file directly in the folder has no parent path to name its bundle, so it is no source.
    if (!entry.is_regular_file() || !path.has_parent_path()) continue;
    for (const Baker& baker : AllBakers()) {
      if (path.extension() == baker.extension) sources.push_back({path, &baker});
    }
  }
  // Directory order is unspecified. Digests are joined in this order, so without sorting a stamp
  // could change though no source did.
  std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
  return sources;
}

class Bakery {
 public:
  explicit Bakery(const BakeFolders& folders) : folders(folders), cache(folders.cache, folders.sources) {}

  BakeReport Run() {
    std::vector<Source> sources = FindSources(folders.sources);
    InParallel(sources.size(), [&](size_t i) { Bake(sources[i]); });
    const std::map<std::string, BundlePlan> plans = Plan(sources);
    if (errors.empty()) {
      InParallel(plans.size(), [&](size_t i) { Write(*std::next(plans.begin(), i)); });
      RemoveOthers(plans);
    }
    // Workers append in any order, and one broken file that several sources read can give the same
    // message many times.
    std::sort(errors.begin(), errors.end());
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    return {sourcesBaked, bundlesWritten, errors};
  }

 private:
  void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::mutex errorsMutex;
    const auto takeWork = [&] {
      // Each index goes to one worker: with 3 items the draws 0, 1 and 2 are work, and whoever
      // draws 3 or more stops.
      for (size_t i; (i = next++) < count;) {
        try {
          work(i);
        } catch (const std::exception& error) {
          const std::lock_guard lock(errorsMutex);
          errors.push_back(error.what());
        }
      }
    };
    // Declared after what the workers use, so that its destructor joins them before the counter
    // and the mutex go. The core count may be reported as 0.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(takeWork);
  }

  void Bake(Source& source) {
    Job job(folders.sources, source.path);
    std::string recipe = source.path.string() + Digest(job.Read(source.path));
    recipe += CodeFingerprint("tools/bake/text");
    for (const std::string_view folder : source.baker->code) recipe += CodeFingerprint(folder);
    recipe = Digest(recipe);

    if (std::optional<Baked> cached = cache.Find(recipe)) {
      source.baked = *std::move(cached);
      return;
    }
    try {
      source.baker->bake(job);
    } catch (const std::exception& error) {
      // A message that already starts with this source stays as it is; another, such as one about
      // an included file, is told which source led there.
      if (std::string_view(error.what()).starts_with(source.path.string())) throw;
      throw BakeError(fmt::format("{} (in {})", error.what(), source.path.string()));
    }
    source.baked = cache.Store(recipe, job);
    ++sourcesBaked;
  }

  std::map<std::string, BundlePlan> Plan(const std::vector<Source>& sources) {
    std::map<std::string, BundlePlan> plans;
    for (const Source& source : sources) {
      for (const Output& output : source.baked.outputs) {
        BundlePlan& plan = plans[output.bundle];
        plan.digests += source.baked.digest;
        if (plan.files.emplace(output.fileName, output.bytes).second) continue;
        errors.push_back(fmt::format("{}: {}/{} is made twice", source.path.string(), output.bundle, output.fileName));
      }
    }
    return plans;
  }

  void Write(const std::pair<const std::string, BundlePlan>& entry) {
    const auto& [name, plan] = entry;
    const std::string stamp = Digest(plan.digests);
    if (ReadBundleStamp(folders.bundles / name) == stamp) return;
    WriteBundle(folders.bundles / name, plan.files, stamp);
    ++bundlesWritten;
  }

  void RemoveOthers(const std::map<std::string, BundlePlan>& plans) const {
    fs::create_directories(folders.bundles);
    for (const fs::directory_entry& entry : fs::directory_iterator(folders.bundles)) {
      // An unplanned file goes only if it bears a bundle's stamp; others in the folder are left
      // alone.
      if (!plans.contains(entry.path().filename()) && ReadBundleStamp(entry)) fs::remove(entry);
    }
  }

  const BakeFolders& folders;
  const BakeCache cache;
  std::atomic<int> sourcesBaked = 0;
  std::atomic<int> bundlesWritten = 0;
  std::vector<std::string> errors;
};

}  // namespace

BakeReport BakeAll(const BakeFolders& folders) { return Bakery(folders).Run(); }

}  // namespace windup::bake
