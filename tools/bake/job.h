#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/text/palette.h"
#include "bake/text/statement.h"

namespace windup::bake {

struct Output {
  std::string bundle;
  std::string fileName;
  std::string bytes;
};

// The baking of one source, assets/BUNDLE/.../NAME.ext. A baker reads only through its job, which is how the cache
// knows when to bake again, and fails by throwing. Jobs run side by side, so a baker keeps no global state.
class Job {
 public:
  // Here and below, paths count from `sourceFolder`, unless they are absolute (a font of the system).
  Job(std::filesystem::path sourceFolder, std::filesystem::path source);

  const std::filesystem::path& Source() const { return source; }
  std::string BundleName() const { return *source.begin(); }
  std::string Name() const { return source.stem(); }

  std::string Read(const std::filesystem::path& path);
  // Parsed, with its directives carried out (see expander.h).
  Script ReadScript() { return ReadScript(source); }
  Script ReadScript(const std::filesystem::path& path);
  const Palette& Colors();

  // Adds a file to the source's own bundle, or to another.
  void Emit(std::string fileName, std::string bytes) { Emit(BundleName(), std::move(fileName), std::move(bytes)); }
  void Emit(std::string bundle, std::string fileName, std::string bytes);

  // The digest of each file that was read.
  const std::map<std::string, std::string>& Inputs() const { return inputs; }
  const std::vector<Output>& Outputs() const { return outputs; }

 private:
  std::filesystem::path sourceFolder;
  std::filesystem::path source;
  std::optional<Palette> palette;
  std::map<std::string, std::string> inputs;
  std::vector<Output> outputs;
};

}  // namespace windup::bake
