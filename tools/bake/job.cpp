/*
 * Carries out a baker's reads and emissions and records both, the reads as digests by path.
 */
#include "bake/job.h"

#include "bake/digest.h"
#include "bake/text/expander.h"
#include "platform/assets/files.h"

namespace windup::bake {

Job::Job(std::filesystem::path sourceFolder, std::filesystem::path source)
    : sourceFolder(std::move(sourceFolder)), source(std::move(source)) {}

std::string Job::Read(const std::filesystem::path& path) {
  std::string bytes = ReadFile(sourceFolder / path);
  inputs.emplace(path, Digest(bytes));
  return bytes;
}

Script Job::ReadScript(const std::filesystem::path& path) {
  // Files that the expansion pulls in come through Read too, and so become inputs.
  return Expand(path, [this](const std::filesystem::path& file) { return Read(file); });
}

const Palette& Job::Colors() {
  // Read on first use, so that a source whose baker asks for no colours does not depend on the
  // palette.
  if (!palette) palette.emplace(ReadScript("palette"));
  return *palette;
}

void Job::Emit(std::string bundle, std::string fileName, std::string bytes) {
  if (!IsContainedName(bundle) || !IsContainedName(fileName)) {
    throw BakeError(source.string() + ": cannot name an asset " + bundle + "/" + fileName);
  }
  outputs.push_back({std::move(bundle), std::move(fileName), std::move(bytes)});
}

}  // namespace windup::bake
