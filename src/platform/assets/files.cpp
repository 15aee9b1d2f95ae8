/*
 * Reads and writes whole files or ranges, with failures reported as AssetError, and judges whether
 * a name stays inside a folder. Writing goes through a draft that is renamed at the end, so
 * readers of the path don't meet a half-written file.
 */
#include "platform/assets/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "platform/assets/asset_error.h"

namespace windup {
namespace {

int64_t FileSize(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) throw AssetError(fmt::format("cannot read {}: {}", path.string(), error.message()));
  return static_cast<int64_t>(size);
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) { return ReadFileRange(path, 0, FileSize(path)); }

std::string ReadFileRange(const std::filesystem::path& path, int64_t offset, int64_t size) {
  const int64_t fileSize = FileSize(path);
  // Subtracting avoids the overflow that offset + size could cause. Of 100 bytes, 40 at 60 pass
  // and 41 fail; 0 at 100 pass.
  if (offset < 0 || size < 0 || offset > fileSize || size > fileSize - offset) {
    throw AssetError(fmt::format("{} bytes at {} lie outside {}", size, offset, path.string()));
  }
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.seekg(offset).read(bytes.data(), size)) throw AssetError("cannot read " + path.string());
  return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  static std::atomic<int> drafts;
  // Process id and counter keep simultaneous writers apart, and staying in the target's folder
  // lets the rename replace it in one step.
  const std::filesystem::path draft = fmt::format("{}.{}-{}", path.string(), getpid(), ++drafts);
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);

  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes, so a full disk shows in the stream's state before the rename.
  file.close();
  if (file) std::filesystem::rename(draft, path, error);
  if (!file || error) {
    std::filesystem::remove(draft, error);
    throw AssetError("cannot write " + path.string());
  }
}

bool IsContainedName(std::string_view name) {
  const std::filesystem::path path(name);
  // Compares whole steps: "a..b" passes, while "a/../b" is refused although it would end up
  // inside.
  return !name.empty() && name.find('\0') == name.npos && path.is_relative() &&
         std::none_of(path.begin(), path.end(), [](const auto& step) { return step == ".."; });
}

}  // namespace windup
