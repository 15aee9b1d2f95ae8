/*
 * Builds new content in a draft beside the target and renames it into place; reading copies a
 * whole file into a string.
 */
#include "protocol/atomic_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace windup {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    // A write interrupted by a signal is tried again with the same bytes.
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) content.remove_prefix(written);
  }
  // Syncing before the rename keeps the new name from reaching the disk ahead of its content.
  return fsync(descriptor) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::error_code WriteAtomically(const std::filesystem::path& file, std::string_view content) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (error) return error;

  // The draft shares the target's directory because a rename is atomic only within one file
  // system.
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return LastError();
  error = WriteAll(descriptor, content);
  close(descriptor);

  if (!error) std::filesystem::rename(draft, file, error);
  if (error) unlink(draft.c_str());
  return error;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

}  // namespace windup
