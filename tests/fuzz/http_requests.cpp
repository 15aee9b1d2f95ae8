// What arrives on a connection to the backend's HTTP server, before any handler: the bytes as they come off the socket,
// read by the server's own connection and parser, on a database that already holds a player, beside the browser's
// client, which it serves from a folder of a few files.
//
// The input is a byte of choices (bit 0: the connection comes from another machine, else from this one), then the
// bytes that the caller sends before it stops sending; each "{token}" among them stands for that player's session
// token. The server must answer in plain HTTP: each answer has a status line, headers and a body of the length it
// gives, and an answer that says OK carries a JSON document or one of the files, as it is or gzipped. It must close the
// connection and never hang.

#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "fuzz/fuzz_backend.h"
#include "fuzz/fuzz_input.h"
#include "protocol/atomic_file.h"
#include "server/backend/http/http_server.h"
#include "server/backend/http/site/gzip.h"

namespace windup::fuzz {
namespace {

using namespace protocol;

constexpr char kTokenMark[] = "{token}";
constexpr char kLoopback[] = "127.0.0.1";
constexpr char kElsewhere[] = "198.51.100.7";
constexpr std::size_t kMaxInput = 64 * 1024;  // bytes; the socket holds them all before the server reads
constexpr std::string_view kStatusLine = "HTTP/1.1 ";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kLengthHeader = "content-length: ";
constexpr char kHeadMethod[] = "HEAD ";

// The browser's client, by its path in the folder.
const std::map<std::string, std::string> kSiteFiles = {
    {"index.html",
     "<html><script>var ready = 1;</script><script src=\"windup.js\"></script>" + std::string(300, ' ') + "</html>"},
    {"windup.js", std::string(400, ';')},
    {"windup.wasm", std::string("\0asm\x01\0\0\0", 8) + std::string(400, '\0')},
    {"bundles/heroes", std::string("PK\x03\x04", 4) + std::string(400, 'h')},
    {"icon.png", "\x89PNG\r\n\x1a\n"},
};

// Written to a folder for the site to read, which it does whole at once.
std::shared_ptr<const server::Site> LoadSite() {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / fmt::format("windup-fuzz-site-{}", getpid());
  for (const auto& [path, content] : kSiteFiles) {
    fs::create_directories((folder / path).parent_path());
    if (WriteAtomically(folder / path, content)) std::abort();
  }
  auto site = server::Site::Load(folder, "ws://*:7351");
  fs::remove_all(folder);
  return site;
}

struct Backend : FuzzBackend {
  // Bound, though it accepts nothing here: the library writes no file while it has no socket to listen on.
  Backend() { http.Bind(); }

  server::HttpServer http{service, {.site = LoadSite()}};
};

bool IsSiteFile(std::string_view body) {
  static const std::set<std::string> kServed = [] {
    std::set<std::string> served;
    for (const auto& [path, content] : kSiteFiles) served.insert({content, server::Gzip(content)});
    return served;
  }();
  return kServed.contains(std::string(body));
}

std::string WithToken(std::string_view sent, const std::string& token) {
  std::string bytes(sent);
  for (std::size_t at = bytes.find(kTokenMark); at != std::string::npos; at = bytes.find(kTokenMark, at + token.size()))
    bytes.replace(at, std::size(kTokenMark) - 1, token);
  return bytes;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// The length that a response's head gives its body, if it gives one.
std::optional<std::size_t> BodyLength(std::string_view head) {
  const std::string lowered = Lowered(head);
  const std::size_t at = lowered.find(std::string(kLineEnd) + std::string(kLengthHeader));
  if (at == std::string::npos) return std::nullopt;
  return std::strtoull(lowered.c_str() + at + kLineEnd.size() + kLengthHeader.size(), nullptr, 10);
}

// Aborts unless the answers are whole HTTP responses, one after another. The answer to a HEAD request gives the length
// of a body that it leaves out.
void CheckAnswers(std::string_view answers, bool askedForHeads) {
  while (!answers.empty()) {
    const std::size_t headEnd = answers.find(kHeadEnd);
    if (!answers.starts_with(kStatusLine) || headEnd == std::string_view::npos) std::abort();
    const std::string_view head = answers.substr(0, headEnd);
    answers.remove_prefix(headEnd + kHeadEnd.size());
    // Without a length, the body runs to the close.
    const bool bodiless = askedForHeads && (answers.empty() || answers.starts_with(kStatusLine));
    const std::size_t length = bodiless ? 0 : BodyLength(head).value_or(answers.size());
    if (answers.size() < length) std::abort();
    const bool ok = head.substr(kStatusLine.size()).starts_with(std::to_string(kHttpOk));
    const std::string_view body = answers.substr(0, length);
    if (ok && !bodiless && !nlohmann::json::accept(body) && !IsSiteFile(body)) std::abort();
    answers.remove_prefix(length);
  }
}

std::string ReadToEnd(int descriptor) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t got; (got = read(descriptor, buffer, sizeof buffer)) > 0;) bytes.append(buffer, got);
  return bytes;
}

}  // namespace
}  // namespace windup::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace windup::fuzz;
  static Backend backend;  // it keeps nothing between connections but its database
  if (size > kMaxInput) return 0;
  Input input(data, size);
  const bool fromElsewhere = input.Byte() & 1;
  const std::string sent = WithToken(input.RestAsText(), backend.player.token);

  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::abort();
  const int caller = ends[0];
  if (write(caller, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size())) std::abort();
  shutdown(caller, SHUT_WR);
  std::string answers;
  std::thread reader([&] { answers = ReadToEnd(caller); });
  backend.clock.Advance(1);
  backend.http.ServeConnection(ends[1], fromElsewhere ? kElsewhere : kLoopback);  // closes its end
  reader.join();
  close(caller);
  CheckAnswers(answers, sent.find(kHeadMethod) != std::string::npos);
  return 0;
}
