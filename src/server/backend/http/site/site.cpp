/*
 * Builds the set of files that the browser may ask for, entirely in memory and before the first
 * request. Load walks the folder, skips what is hidden, linked from outside or of no known kind,
 * and gives the rest to Add, which tags and compresses it. SetPolicy runs last, since it needs the
 * text of every page. The finished Site is handed out as const, so requests can share it without a
 * lock, and a change on the disk shows only after another Load.
 */
#include "server/backend/http/site/site.h"

#include <fmt/format.h>
#include <sodium.h>
#include <spdlog/spdlog.h>

#include <array>
#include <stdexcept>

#include "protocol/atomic_file.h"
#include "protocol/secrets.h"
#include "server/backend/http/site/gzip.h"

namespace windup::server {
namespace {

namespace fs = std::filesystem;

struct Kind {
  std::string_view extension;
  std::string_view type;
  bool compressible;
};

// What the client's folder may hold. A file of any other kind is not served.
constexpr std::array kKinds{
    Kind{".html", "text/html; charset=utf-8", true},
    Kind{".js", "text/javascript; charset=utf-8", true},
    Kind{".wasm", "application/wasm", true},
    Kind{".json", "application/json", true},
    Kind{".webmanifest", "application/manifest+json", true},
    Kind{".css", "text/css; charset=utf-8", true},
    Kind{".txt", "text/plain; charset=utf-8", true},
    Kind{".svg", "image/svg+xml", true},
    Kind{".png", "image/png", false},
    Kind{".ico", "image/x-icon", true},
    Kind{".zip", "application/zip", true},
    Kind{".data", "application/octet-stream", true},
};
constexpr Kind kBundle{"", "application/zip", true};  // a bundle is a zip file whose name has no extension
constexpr std::string_view kZipSignature = "PK\x03\x04";
// Written in hex, a tag has 32 characters.
constexpr std::size_t kTagBytes = 16;
constexpr std::size_t kLeastSaving = 8;  // compressed, a file must lose at least an eighth

// The extension must match exactly, so ".PNG" is of no kind. A name without an extension counts
// only if the content starts as a zip file does. The pointer refers to a constant of this file and
// stays valid.
const Kind* KindOf(const fs::path& file, std::string_view content) {
  const std::string extension = file.extension().string();
  for (const Kind& kind : kKinds) {
    if (extension == kind.extension) return &kind;
  }
  return extension.empty() && content.starts_with(kZipSignature) ? &kBundle : nullptr;
}

// The hash has no key and depends on the content alone, so a file that has not changed keeps its
// tag over a restart and browsers can go on using their copies.
std::string TagOf(std::string_view content) {
  std::string hash(kTagBytes, '\0');
  crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                     reinterpret_cast<const unsigned char*>(content.data()), content.size(), nullptr, 0);
  return protocol::ToHex(hash);
}

// Whether the file or the folder is one of the folder's own, or reaches out of it by a link.
bool IsWithin(const fs::path& entry, const fs::path& root) {
  // `root` must be canonical already, as Load makes it. The paths are compared name by name, not
  // as text, so "/srv/web2" is not taken to be within "/srv/web". A link that leads nowhere fails
  // here and is left out.
  std::error_code error;
  const fs::path real = fs::canonical(entry, error);
  if (error) return false;
  const auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  return rootEnd == root.end();
}

// "'sha256-...'" for the text of each inline script of a page, which the policy must name to let it run.
std::string InlineScriptSources(std::string_view page) {
  // Lowering changes no lengths, so positions found in the copy hold in the page. The hash is
  // taken of the page's own text, since a browser hashes exactly what stands between the tags. In
  // "<script>go()</script>" `open` is 7 and `close` is 12, which gives the 4 characters from 8 on.
  std::string lowered(page);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string sources;
  for (std::size_t at = lowered.find("<script"); at != std::string::npos; at = lowered.find("<script", at + 1)) {
    const std::size_t open = lowered.find('>', at);
    const std::size_t close = lowered.find("</script", open);
    if (close == std::string::npos) break;
    // A script with a source has no text to hash; the policy's 'self' covers it when it comes from
    // this origin.
    if (lowered.substr(at, open - at).find(" src") != std::string::npos) continue;
    const std::string_view text = page.substr(open + 1, close - open - 1);
    unsigned char hash[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(hash, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    char base64[sodium_base64_ENCODED_LEN(sizeof hash, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(base64, sizeof base64, hash, sizeof hash, sodium_base64_VARIANT_ORIGINAL);
    // Each source starts with a space, so the results for several pages can be joined and an empty
    // one leaves no gap in the policy.
    sources += fmt::format(" 'sha256-{}'", base64);
  }
  return sources;
}

}  // namespace

std::shared_ptr<const Site> Site::Load(const fs::path& folder, const std::string& connectSources) {
  protocol::StartCrypto();
  std::error_code error;
  const fs::path root = fs::canonical(folder, error);
  if (error || !fs::is_directory(root)) throw std::runtime_error(fmt::format("{} is no folder", folder.string()));
  auto site = std::make_shared<Site>();
  for (auto entry = fs::recursive_directory_iterator(root, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    const fs::path relative = entry->path().lexically_relative(root);
    // Only the last name is looked at. A hidden folder must therefore not be entered, or
    // ".git/config" would be judged by "config" and pass this test.
    const bool hidden = relative.filename().string().starts_with('.');
    if (hidden || !IsWithin(entry->path(), root)) {
      if (entry->is_directory()) entry.disable_recursion_pending();
      continue;
    }
    if (!entry->is_regular_file()) continue;
    std::optional<std::string> content = ReadWholeFile(entry->path());
    const Kind* kind = content ? KindOf(relative, *content) : nullptr;
    if (!kind) {
      spdlog::warn("Not serving {}: it is of no kind that the client uses", relative.string());
      continue;
    }
    site->Add(relative.generic_string(), std::move(*content), std::string(kind->type), kind->compressible);
  }
  // An error ends the loop as the last entry does. Without this check a folder read halfway would
  // be served as if it were whole.
  if (error) throw std::runtime_error(fmt::format("Cannot read {}: {}", folder.string(), error.message()));
  site->SetPolicy(connectSources);
  return site;
}

void Site::Add(const std::string& path, std::string content, const std::string& type, bool compressible) {
  File file{type, std::move(content)};
  // The content has been moved into the file by now, so it is read from there. The tag is that of
  // the uncompressed bytes; the answer marks the gzipped form with a suffix.
  file.tag = TagOf(file.identity);
  if (compressible) {
    std::string packed = Gzip(file.identity);
    // A file of 800 bytes keeps its gzipped form only if that has 700 bytes or fewer. An empty
    // file never does, since gzip adds a header.
    if (packed.size() <= file.identity.size() - file.identity.size() / kLeastSaving) file.gzipped = std::move(packed);
  }
  files.emplace(path, std::move(file));
}

// One policy goes out with every file, so it names the inline scripts of all pages together. It
// must be set after the last Add, or a page's scripts would be blocked.
void Site::SetPolicy(const std::string& connectSources) {
  std::string scripts;
  for (const auto& [path, file] : files) {
    if (path.ends_with(".html")) scripts += InlineScriptSources(file.identity);
  }
  policy = fmt::format(
      "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'{}; style-src 'self' 'unsafe-inline'; "
      "img-src 'self' data: blob:; media-src 'self' blob:; worker-src 'self' blob:; connect-src 'self'{}; "
      "object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'",
      scripts, connectSources.empty() ? "" : " " + connectSources);
}

}  // namespace windup::server
