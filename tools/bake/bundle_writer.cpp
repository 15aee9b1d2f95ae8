/*
 * Writes and recognises zip bundles through libzip. The stamp travels as the archive's comment
 * behind a fixed prefix, so it can be read back without unpacking a file. When a step fails,
 * WriteBundle throws and the archive's owner discards the pending changes.
 */
#include "bake/bundle_writer.h"

#include <zip.h>

#include <memory>

#include "bake/text/statement.h"

namespace windup::bake {
namespace {

constexpr std::string_view kStampPrefix = "windup ";
constexpr int kQuickDeflate = 1;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

bool AddFile(zip_t* archive, const std::string& name, std::string_view bytes) {
  // The 0 leaves the bytes with the caller: libzip reads them when the archive is closed, so they
  // must last until then.
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  // Adding a file hands its source to the archive; only after a failure is it still ours to free.
  if (index < 0) zip_source_free(source);
  return index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kQuickDeflate) == 0;
}

}  // namespace

void WriteBundle(const std::filesystem::path& path, const std::map<std::string, std::string_view>& files,
                 const std::string& stamp) {
  std::filesystem::create_directories(path.parent_path());
  Archive archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
  const std::string comment = std::string(kStampPrefix) + stamp;
  bool sound = archive && zip_set_archive_comment(archive.get(), comment.data(), comment.size()) == 0;
  for (const auto& [name, bytes] : files) sound = sound && AddFile(archive.get(), name, bytes);
  if (!sound || zip_close(archive.get()) != 0) throw BakeError("cannot write " + path.string());
  archive.release();  // closing has freed it
}

std::optional<std::string> ReadBundleStamp(const std::filesystem::path& path) {
  const Archive archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard);
  const char* comment = archive ? zip_get_archive_comment(archive.get(), nullptr, 0) : nullptr;
  if (!comment || !std::string_view(comment).starts_with(kStampPrefix)) return std::nullopt;
  return comment + kStampPrefix.size();
}

}  // namespace windup::bake
