/*
 * Answers a request from the files that Load has put in memory. Answer looks the path up, chooses
 * the plain or the gzipped form by Accept-Encoding, and sets the headers that a full answer and a
 * 304 have in common. It then compares the browser's tags and sends either no body or the chosen
 * one in chunks. Nothing here changes the Site, so several workers can answer at once.
 */
#include <algorithm>
#include <string_view>

#include "server/backend/http/site/site.h"

namespace windup::server {
namespace {

constexpr int kNotModified = 304;
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::string_view kGzip = "gzip";
constexpr std::string_view kGzipTagSuffix = "-gzip";

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Calls `each` with every element of a header's comma-separated list.
template <class Each>
void ForEachListed(std::string_view list, Each each) {
  while (!list.empty()) {
    // Without a further comma, find gives npos, and the minimum makes the rest of the list the
    // last element.
    const std::size_t comma = std::min(list.find(','), list.size());
    each(Trimmed(list.substr(0, comma)));
    list.remove_prefix(std::min(list.size(), comma + 1));
  }
}

// Whether Accept-Encoding takes gzip: named, or under "*", with a weight above zero.
bool TakesGzip(std::string_view accepted) {
  bool takes = false;
  ForEachListed(accepted, [&](std::string_view coding) {
    const std::size_t semicolon = coding.find(';');
    const std::string_view name = Trimmed(coding.substr(0, semicolon));
    const std::string_view weight = semicolon == coding.npos ? "" : Trimmed(coding.substr(semicolon + 1));
    // "q=0" and "q=0.000" refuse the coding. "q=0.5" starts the same way but has a digit above
    // zero, so it is accepted.
    const bool refused = weight.starts_with("q=0") && weight.find_first_of("123456789") == std::string_view::npos;
    if (name == kGzip || name == "*") takes = takes || !refused;
  });
  return takes;
}

// Whether If-None-Match names the tag; a weak tag compares as the strong one.
bool Names(std::string_view tags, const std::string& quoted) {
  // "*" matches any tag, as the header's standard has it. An empty list names none.
  bool named = false;
  ForEachListed(tags, [&](std::string_view tag) {
    if (tag.starts_with("W/")) tag.remove_prefix(2);
    named = named || tag == "*" || tag == quoted;
  });
  return named;
}

}  // namespace

const Site::File* Site::Find(const std::string& path) const {
  if (!path.starts_with('/')) return nullptr;
  // The path is looked up exactly as it stands and never touches the disk. Only "/" stands for a
  // page; "/docs/" looks for "docs/", which no file is called.
  const auto found = files.find(path == "/" ? "index.html" : path.substr(1));
  return found == files.end() ? nullptr : &found->second;
}

bool Site::Answer(const httplib::Request& request, httplib::Response& response) const {
  const File* file = Find(request.path);
  if (!file) return false;
  const bool packed = file->gzipped && TakesGzip(request.get_header_value("Accept-Encoding"));
  const std::string& body = packed ? *file->gzipped : file->identity;
  // The two forms differ in their bytes, so each has a strong tag of its own.
  const std::string tag = '"' + file->tag + '"';
  const std::string packedTag = '"' + file->tag + std::string(kGzipTagSuffix) + '"';

  response.set_header("ETag", packed ? packedTag : tag);
  // Browsers may keep a copy but must ask before each use, which makes the tags below matter.
  response.set_header("Cache-Control", "no-cache");
  // Sent with the plain form too, so that a cache between does not give one browser's form to
  // another that cannot read it.
  if (file->gzipped) response.set_header("Vary", "Accept-Encoding");
  response.set_header("X-Content-Type-Options", "nosniff");
  response.set_header("Referrer-Policy", "no-referrer");
  response.set_header("Content-Security-Policy", policy);
  response.set_header("X-Frame-Options", "DENY");
  // An isolated page may share memory between threads.
  response.set_header("Cross-Origin-Opener-Policy", "same-origin");
  response.set_header("Cross-Origin-Embedder-Policy", "require-corp");

  const std::string asked = request.get_header_value("If-None-Match");
  // Either tag proves that the browser has the current content, whichever form it would be sent
  // now.
  if (Names(asked, tag) || Names(asked, packedTag)) {
    response.status = kNotModified;
    return true;
  }
  if (packed) response.set_header("Content-Encoding", std::string(kGzip));
  // The provider keeps a reference to the body inside this Site, not a copy, so the Site must live
  // until the answer is sent. It is called again with a higher offset until all is written:
  // 150,000 bytes go out as 65,536, 65,536 and 18,928.
  response.set_content_provider(body.size(), file->type,
                                [&body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                  return sink.write(body.data() + offset, std::min(length, kChunkBytes));
                                });
  return true;
}

}  // namespace windup::server
