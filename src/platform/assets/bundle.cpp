/*
 * Reads files out of a zip archive and caches what they decode to. The constructor checks and
 * sorts the names, Read unpacks one file in full, and LoadAs and Preload put decoded results into
 * one map keyed by file name and type. ReleaseUnused thins that map out, which is why the map and
 * the preloaded names can change in a const bundle.
 */
#include "platform/assets/bundle.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>

#include "platform/assets/asset_error.h"
#include "platform/assets/files.h"
#include "platform/assets/picture.h"
#include "platform/world/log.h"

namespace windup {
namespace {

constexpr zip_uint64_t kMaxFileSize = 256 << 20;

zip* OpenArchive(const std::filesystem::path& path) {
  int code = 0;
  if (zip* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code)) return archive;
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  const std::string cause = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw AssetError(fmt::format("cannot open the bundle {}: {}", path.string(), cause));
}

}  // namespace

// The deleter zip_discard closes the archive without writing anything back.
Bundle::Bundle(const std::filesystem::path& path) : name(path.filename()), archive(OpenArchive(path), zip_discard) {
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    const char* fileName = zip_get_name(archive.get(), i, 0);
    if (!fileName || !IsContainedName(fileName)) throw AssetError("the bundle " + name + " names a file outside it");
    fileNames.emplace_back(fileName);
  }
  // HasFile searches by bisection and relies on this order.
  std::sort(fileNames.begin(), fileNames.end());
}

bool Bundle::HasFile(std::string_view fileName) const {
  return std::binary_search(fileNames.begin(), fileNames.end(), fileName);
}

std::string Bundle::Read(const std::string& fileName) const {
  const auto failure = [&](std::string_view cause) {
    return AssetError(fmt::format("cannot read {}/{}: {}", name, fileName, cause));
  };
  zip_stat_t entry;
  if (zip_stat(archive.get(), fileName.c_str(), 0, &entry) != 0) throw failure(zip_strerror(archive.get()));
  // Checked before the string below is allocated at the size the archive states.
  if (entry.size > kMaxFileSize) throw failure("too large");
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), entry.index, 0),
                                                                zip_fclose);
  if (!file) throw failure(zip_strerror(archive.get()));

  // The checksum is compared only when a read meets the end of the file.
  std::string bytes(entry.size, '\0');
  char beyond;
  // The extra read must return exactly 0: a positive count means more data than stated, and a
  // negative one an error such as a wrong checksum.
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    throw failure("damaged");
  }
  return bytes;
}

void Bundle::Preload(const std::string& fileName) const {
  if (preloaded.contains(fileName)) return;
  const std::string bytes = Read(fileName);
  if (fileName.ends_with(Picture::kExtension)) assets.try_emplace({fileName, typeid(Picture)}, Picture::Decode(bytes));
  // Reached only once reading and decoding have succeeded, so a failed preload is tried again by
  // the next call.
  preloaded.insert(fileName);
}

std::size_t Bundle::ReleaseUnused() const {
  // A count of 1 means that only this map holds the asset. The null left by a failed load has a
  // count of 0 and stays.
  std::erase_if(assets, [&](const auto& entry) {
    return entry.second.use_count() == 1 && !preloaded.contains(entry.first.first);
  });
  return assets.size();
}

std::shared_ptr<const void> Bundle::LoadAs(std::type_index type, const std::string& fileName, Decoder decode) const {
  if (!HasFile(fileName)) return nullptr;
  // The slot is made before decoding. If that fails it stays null, and later loads return null
  // without reading the file or logging again.
  const auto [slot, isNew] = assets.try_emplace({fileName, type});
  if (!isNew) return slot->second;
  try {
    slot->second = decode(Read(fileName));
  } catch (const std::exception& error) {
    Log::Error("Cannot load {}/{}: {}", name, fileName, error.what());
  }
  return slot->second;
}

}  // namespace windup
