/*
 * Starts the real server on a small made-up web folder and checks what a browser would get from
 * it. Ask and Get send raw HTTP over a socket, so that paths and headers arrive exactly as
 * written, while Post makes the game's own calls through curl. The fixture plants a secret in and
 * around the folder, and no answer may contain it. Other tests cover caching across a restart, the
 * security headers, a room shared over WebSocket and UDP, the printed address with its QR code,
 * and the web app's manifest.
 */
#include <arpa/inet.h>
#include <sodium.h>
#include <unistd.h>
#include <zlib.h>

#include <csignal>
#include <thread>

#include "bake/ui/app_icons.h"
#include "load/web_relay_dialer.h"
#include "platform/assets/picture.h"
#include "platform/backend/curl_http_transport.h"
#include "protocol/atomic_file.h"
#include "protocol/relay/enet_transport.h"
#include "protocol/relay/relay_connection.h"
#include "server/backend/backend_test.h"
#include "server/host/terminal_qr_code.h"
#include "support/folders.h"
#include "support/server_process.h"

// The real windup-server as a browser meets it: the client's files on the backend's port, and the relay over
// WebSocket beside UDP.
namespace windup::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Written into the page, and hashed again by the test of the content security policy.
constexpr char kInlineScript[] = "document.body.dataset.ready = 1;";
constexpr char kSecret[] = "the operator's secret";
// How long the two players may take to hear each other before the test gives up.
constexpr auto kPatience = std::chrono::seconds(10);

template <class Call>
Outcome<typename Call::Result> Post(CurlHttpTransport& link, const std::string& token, const Call& call) {
  // A fresh id for each call, since the backend answers a repeated id with its earlier answer.
  return ReadResponse<typename Call::Result>(link.Exchange(MakeRequest(call, token, RandomHex(8))));
}

// Status 0 and empty texts stand for a reply that was not HTTP/1.1 or had no complete head.
struct Answer {
  int status = 0;
  std::string head;  // with its names in lower case
  std::string body;

  // The values are in lower case as well as the names, so the text to look for must be too.
  bool Has(std::string_view header) const { return head.find(header) != std::string::npos; }
};

// One request on a connection of its own, exactly as given.
Answer Ask(int port, const std::string& request) {
  const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in target{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&target), sizeof target), 0);
  // Without MSG_NOSIGNAL, a server that closes early would end the whole test program with
  // SIGPIPE.
  send(descriptor, request.data(), request.size(), MSG_NOSIGNAL);
  std::string all;
  char buffer[4096];
  // Reads until the server closes the connection, so a request has to ask for that or this would
  // wait on.
  for (ssize_t size; (size = recv(descriptor, buffer, sizeof buffer, 0)) > 0;) all.append(buffer, size);
  close(descriptor);
  const std::size_t end = all.find("\r\n\r\n");
  if (!all.starts_with("HTTP/1.1 ") || end == std::string::npos) return {};
  // "HTTP/1.1 " is nine characters, and the three digits of the status follow. The head ends
  // before the blank line, so its last header has no line break after it.
  Answer answer{std::stoi(all.substr(9, 3)), all.substr(0, end), all.substr(end + 4)};
  // The cast matters: tolower is undefined for negative values other than EOF, and a char may be
  // negative.
  for (char& c : answer.head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return answer;
}

Answer Get(int port, const std::string& path, const std::string& headers = "", const std::string& method = "GET") {
  // HTTP/1.1 keeps connections open unless told otherwise, and Ask reads to the end. Extra headers
  // must each bring their own line break.
  return Ask(port, method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers + "\r\n");
}

// Returns an empty string if the data is not one whole gzip stream or unpacks to more than the 1
// MiB of the buffer.
std::string Gunzip(const std::string& packed) {
  z_stream stream{};
  // 15 is the largest window, and adding 16 makes zlib expect a gzip header instead of its own.
  inflateInit2(&stream, 15 + 16);
  std::string bytes(1 << 20, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
  stream.avail_out = static_cast<uInt>(bytes.size());
  // Z_FINISH asks for everything in one call, which works because the output buffer is already at
  // full size.
  const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END;
  bytes.resize(whole ? stream.total_out : 0);
  inflateEnd(&stream);
  return bytes;
}

std::string Sha256InBase64(std::string_view text) {
  unsigned char hash[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(hash, reinterpret_cast<const unsigned char*>(text.data()), text.size());
  // The length includes the closing zero, which lets the array be returned as a string.
  char base64[sodium_base64_ENCODED_LEN(sizeof hash, sodium_base64_VARIANT_ORIGINAL)];
  sodium_bin2base64(base64, sizeof base64, hash, sizeof hash, sodium_base64_VARIANT_ORIGINAL);
  return base64;
}

// A folder as the web build leaves it, beside a secret that must stay where it is.
class BrowserProgramTest : public testing::Test {
 protected:
  BrowserProgramTest() {
    fs::create_directories(web / "bundles");
    // Long and repetitive, so that the page is worth compressing.
    std::string words;
    while (words.size() < 2000) words += "<p>Windup is loading.</p>";
    Write(web / "index.html",
          fmt::format("<html><script>{}</script><script src=\"windup.js\"></script>{}</html>", kInlineScript, words));
    std::string program;
    for (int line = 0; program.size() < 50'000; ++line) program += fmt::format("var line{} = {};\n", line, line % 7);
    Write(web / "windup.js", program);
    // The length is given because the text begins with a zero byte, where a plain C string would
    // end.
    Write(web / "windup.wasm", std::string("\0asm\x01\0\0\0", 8) + std::string(4000, '\x2a'));
    Write(web / "icon.png", "\x89PNG\r\n\x1a\n");
    // Named without an extension, yet it has to be served as a zip archive.
    Write(web / "bundles/heroes", std::string("PK\x03\x04", 4) + std::string(3000, 'h'));
    // From here on come the things that must not be served: a file of an unexpected type, a hidden
    // file, one outside the web folder, and links that lead to it. The link to the parent folder
    // also forms a loop, as that folder contains this one.
    Write(web / "notes.md", kSecret);
    Write(web / ".env", kSecret);
    Write(folder / "secret.txt", kSecret);
    fs::create_symlink(folder / "secret.txt", web / "link.txt");
    fs::create_directory_symlink(folder.Path(), web / "everything");
  }

  // WriteAtomically returns an error if it fails, so false means that the file was written.
  static void Write(const fs::path& file, const std::string& content) { ASSERT_FALSE(WriteAtomically(file, content)); }

  ServerProcess Start(std::vector<std::string> options = {}) {
    options.push_back("--web=" + web.string());
    // The data folder stays the same for a whole test, so a second server carries on with what the
    // first one left.
    return ServerProcess(folder / "data", options);
  }

  TempFolder folder;
  // Must stay below the folder it is built from, because members are initialised in the order of
  // their declaration.
  fs::path web = folder / "web";
};

TEST_F(BrowserProgramTest, TheClientsFilesAreServedWithTheirTypesCompressedWhereItHelps) {
  const ServerProcess server = Start();
  const int port = server.Address().port;
  EXPECT_THAT(server.Output(), HasSubstr(fmt::format("or in a browser at http://127.0.0.1:{}/", port)));

  struct Case {
    std::string path;
    std::string type;
    bool compressed;
  };
  const Case cases[] = {
      {"/", "text/html", true},
      {"/windup.js", "text/javascript", true},
      {"/windup.wasm", "application/wasm", true},
      {"/icon.png", "image/png", false},
      {"/bundles/heroes", "application/zip", true},
  };
  for (const auto& [path, type, compressed] : cases) {
    // "/" stands for index.html; other paths lose their leading slash.
    const std::string file = ReadWholeFile(web / (path == "/" ? "index.html" : path.substr(1))).value();
    const Answer plain = Get(port, path);
    EXPECT_EQ(plain.status, 200) << path;
    EXPECT_THAT(plain.head, HasSubstr("content-type: " + type)) << path;
    EXPECT_THAT(plain.head, Not(HasSubstr("content-encoding"))) << path;
    EXPECT_EQ(plain.body, file) << path;

    // The server must choose gzip although br is named first and gzip has the lower weight.
    const Answer packed = Get(port, path, "Accept-Encoding: br, gzip;q=0.5\r\n");
    EXPECT_EQ(packed.Has("content-encoding: gzip"), compressed) << path;
    EXPECT_EQ(compressed ? Gunzip(packed.body) : packed.body, file) << path;
    // A weight of 0 forbids gzip, so the file must come as it is.
    EXPECT_EQ(Get(port, path, "Accept-Encoding: gzip;q=0\r\n").body, file) << path;

    const Answer head = Get(port, path, "", "HEAD");
    EXPECT_EQ(head.status, 200) << path;
    // HEAD reports the size that GET would send, but sends no body.
    EXPECT_THAT(head.head, HasSubstr(fmt::format("content-length: {}", file.size()))) << path;
    EXPECT_THAT(head.body, testing::IsEmpty()) << path;
  }
}

TEST_F(BrowserProgramTest, ABrowserRevalidatesAndANewerServerReplacesWhatChanged) {
  const auto tagOf = [](const Answer& answer) {
    const std::size_t at = answer.head.find("etag: ");
    // Skips the six characters of "etag: ". If the tag is the last header, no line break is found
    // and the rest of the head is taken. The head was lowered, so a tag with capitals would go
    // back to the server altered.
    return at == std::string::npos ? "" : answer.head.substr(at + 6, answer.head.find("\r\n", at) - at - 6);
  };
  // Kept outside the block, because the tags of the first server are shown to the second.
  std::string jsTag, pageTag;
  {
    const ServerProcess server = Start();
    const int port = server.Address().port;
    const Answer page = Get(port, "/");
    EXPECT_THAT(page.head, HasSubstr("cache-control: no-cache"));
    pageTag = tagOf(page);
    jsTag = tagOf(Get(port, "/windup.js", "Accept-Encoding: gzip\r\n"));
    ASSERT_THAT(pageTag, StartsWith("\""));
    EXPECT_NE(jsTag, tagOf(Get(port, "/windup.js")));  // each encoding has its own

    const Answer unchanged = Get(port, "/windup.js", "Accept-Encoding: gzip\r\nIf-None-Match: " + jsTag + "\r\n");
    EXPECT_EQ(unchanged.status, 304);
    EXPECT_THAT(unchanged.body, testing::IsEmpty());
    // The header may list several tags, and a weak one, marked W/, matches as well.
    EXPECT_EQ(Get(port, "/", "If-None-Match: \"other\", W/" + pageTag + "\r\n").status, 304);
  }

  // The first server has gone out of scope, so the change happens between two runs.
  Write(web / "windup.js", "var changed = true;");
  const ServerProcess newer = Start();
  const int port = newer.Address().port;
  // The page did not change, so its tag must still hold after a restart. A tag made anew for each
  // run would fail here.
  EXPECT_EQ(Get(port, "/", "If-None-Match: " + pageTag + "\r\n").status, 304);
  const Answer changed = Get(port, "/windup.js", "If-None-Match: " + jsTag + "\r\n");
  EXPECT_EQ(changed.status, 200);
  EXPECT_EQ(changed.body, "var changed = true;");
}

TEST_F(BrowserProgramTest, PagesCarryProtectiveHeadersThatLetTheirOwnScriptsRunAndReachTheRelays) {
  const ServerProcess server = Start({"--relay=jp=tokyo.example:7451"});
  const Answer page = Get(server.Address().port, "/");
  EXPECT_THAT(page.head, HasSubstr("x-content-type-options: nosniff"));
  EXPECT_THAT(page.head, HasSubstr("referrer-policy: no-referrer"));
  const std::size_t at = page.head.find("content-security-policy: ");
  ASSERT_NE(at, std::string::npos);
  // Cuts out this one header, so that the checks below cannot be met by another.
  std::string policy = page.head.substr(at, page.head.find("\r\n", at) - at);
  EXPECT_THAT(policy, HasSubstr("frame-ancestors 'none'"));
  EXPECT_THAT(policy, HasSubstr("'wasm-unsafe-eval'"));
  // The quotes keep this apart from 'wasm-unsafe-eval', which allows WebAssembly but not eval of
  // scripts.
  EXPECT_THAT(policy, Not(HasSubstr("'unsafe-eval'")));

  CurlHttpTransport link(server.Address());
  const auto player = std::get<Session>(Post(link, "", RegisterCall{kTitles[1], "annie", "secret-1", "annie"}));
  const auto relay = std::get<RelayAccess>(Post(link, player.token, GetRelayAccessCall{"eu"}));
  // The page may connect to the server's own relay port under any host name, and to the relay
  // given on the command line.
  EXPECT_THAT(policy, HasSubstr(fmt::format("connect-src 'self' ws://*:{} ws://tokyo.example:7451", relay.port)));
  // Hashes are case-sensitive, and the header's text was lowered above.
  std::string hash = "'sha256-" + Sha256InBase64(kInlineScript) + "'";
  for (char& c : hash) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_THAT(policy, HasSubstr(hash));
}

TEST_F(BrowserProgramTest, NothingElseOnTheDiskIsServedAndTheCallsWorkAsBefore) {
  const ServerProcess server = Start();
  const int port = server.Address().port;
  // Dots and slashes are tried plain and percent-encoded, and so are symbolic links, hidden files,
  // folders, doubled or trailing slashes and an encoded zero byte.
  for (const char* path :
       {"/../secret.txt", "/%2e%2e/secret.txt", "/bundles/..%2f..%2fsecret.txt", "/link.txt", "/everything/secret.txt",
        "/.env", "/notes.md", "/bundles/", "//index.html", "/index.html/", "/windup.js%00.png"}) {
    const Answer answer = Get(port, path);
    EXPECT_EQ(answer.status, 404) << path;
    EXPECT_THAT(answer.body, Not(HasSubstr(kSecret))) << path;
  }
  // A target without its leading slash, which Get could send too but with a status to check; here
  // it only matters that the secret stays out of the answer.
  const std::string traversal = "GET ../secret.txt HTTP/1.1\r\nConnection: close\r\n\r\n";
  EXPECT_THAT(Ask(port, traversal).body, Not(HasSubstr(kSecret)));

  // The files share the port with the backend, so its own paths must still be answered by it.
  EXPECT_EQ(Get(port, "/health").body, R"({"status":"ok"})");
  CurlHttpTransport link(server.Address());
  const auto player = std::get<Session>(Post(link, "", RegisterCall{kTitles[1], "annie", "secret-1", "annie"}));
  EXPECT_EQ(Verdict(Post(link, player.token, GetInventoryCall{})), "OK");
}

TEST_F(BrowserProgramTest, ABrowserAndADesktopMeetInARoomWithTicketsFromTheBackend) {
  const ServerProcess server = Start();
  CurlHttpTransport link(server.Address());
  // The clock and the dialers come before the players, so they outlive the connections made with
  // them.
  const SystemClock clock;
  load::WebRelayDialer browsers;
  EnetDialer desktops;
  std::vector<RelayConnection> players;
  for (Dialer* dialer : std::initializer_list<Dialer*>{&browsers, &desktops}) {
    const std::string name = players.empty() ? "annie" : "bobby";
    const auto player = std::get<Session>(Post(link, "", RegisterCall{kTitles[1], name, "secret-1", name}));
    const auto relay = std::get<RelayAccess>(Post(link, player.token, GetRelayAccessCall{"eu"}));
    // Both reach the same host and take their port from the same call, one over WebSocket and the
    // other over UDP.
    players.emplace_back(dialer->Dial(fmt::format("127.0.0.1:{}", relay.port)), clock);
    players.back().Queue(request::Hello{kRelayVersion, relay.ticket, "eu"});
    // The first player creates the room and the second joins it. The two requests differ in type,
    // so one is named as a Request to give the expression a common type.
    players.back().Queue(players.size() == 1 ? Request(request::CreateRoom{"room"}) : request::JoinRoom{"room"});
  }

  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // Keeps what arrived in earlier rounds, since the conditions ask whether something was ever
  // heard.
  std::vector<std::vector<Event>> heard(2);
  const auto hears = [&](int who, auto matches) { return std::ranges::any_of(heard[who], matches); };
  const auto joined = [](const Event& event) { return std::holds_alternative<event::MemberJoined>(event); };
  const auto called = [](const Event& event) { return std::holds_alternative<event::Called>(event); };
  bool said = false;
  while (!(hears(0, called) && hears(1, called)) && std::chrono::steady_clock::now() < deadline) {
    // The calls wait until the first player has heard the other join, and are queued once. Sent
    // earlier, they could find the room without its second member.
    if (!said && hears(0, joined)) {
      players[0].Queue(request::Call{.body = {MakeViewId(kRoomActor, 1), 1}});
      players[1].Queue(request::Call{.body = {MakeViewId(kRoomActor, 1), 2}});
      said = true;
    }
    for (std::size_t who = 0; who < players.size(); ++who) {
      players[who].Flush();
      auto incoming = players[who].Receive();
      heard[who].insert(heard[who].end(), incoming.events.begin(), incoming.events.end());
      // A lost connection ends the test at once instead of letting it run into the deadline.
      ASSERT_FALSE(players[who].Ended()) << who;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The loop also ends when time runs out, so the result is checked again.
  EXPECT_TRUE(hears(0, called));
  EXPECT_TRUE(hears(1, called));
  // Hello carries a ticket but no name, so the relay can know "bobby" only by way of the ticket
  // from the backend.
  EXPECT_TRUE(hears(1, [](const Event& event) {
    const auto* welcome = std::get_if<event::Welcome>(&event);
    return welcome && welcome->nickname == "bobby";
  }));
}

TEST_F(BrowserProgramTest, ItPrintsThePagesAddressAndDrawsItAsAQrCodeWhereAPhoneCanReachIt) {
  // Takes over the server and stops it, so that its output is complete when read. The address is
  // read first, while the server still runs.
  const auto printed = [](ServerProcess server) {
    const std::string page = server.Address().Origin() + "/";
    server.Stop(SIGTERM);
    return std::pair(page, server.Output());
  };
  // The start of a terminal colour sequence; output without it holds no drawn code.
  const std::string_view kColours = "\x1b[";
  // Not through Start, which would add the web folder: without one there is no page to announce or
  // draw.
  EXPECT_THAT(printed(ServerProcess(folder / "data", {"--qr-code"})).second,
              testing::AllOf(Not(HasSubstr("browser")), Not(HasSubstr(kColours))));

  const auto [plainPage, plain] = printed(Start({"--qr-code"}));
  EXPECT_THAT(plainPage, StartsWith("http://127.0.0.1:"));
  EXPECT_THAT(plain, HasSubstr("\nor in a browser at " + plainPage + "\n"));
  EXPECT_THAT(plain, Not(HasSubstr(kColours))) << "a code of an address that no phone reaches";

  // With a public host name the address is one that a phone may reach, so the code must follow
  // directly below it.
  const auto [securePage, drawn] = printed(Start({"--tls", "--public-host=play.example", "--qr-code"}));
  EXPECT_THAT(securePage, StartsWith("https://play.example:"));
  EXPECT_THAT(drawn,
              HasSubstr("\nor in a browser at " + securePage + "\n" + server::TerminalQrCode(securePage).Draw()));
}

TEST_F(BrowserProgramTest, TheWebAppsManifestIsServedWithItsTypeAndNamesIconsThatAreThere) {
  bake::WriteAppIcons(SourceFolder() / "assets", web);
  const ServerProcess server = Start();
  const int port = server.Address().port;

  const Answer manifest = Get(port, "/manifest.webmanifest");
  ASSERT_EQ(manifest.status, 200);
  EXPECT_TRUE(manifest.Has("content-type: application/manifest+json"));
  const auto fields = nlohmann::json::parse(manifest.body);
  EXPECT_EQ(fields["start_url"], "/");
  // With no icons the loop below would check nothing and pass.
  ASSERT_FALSE(fields["icons"].empty());
  for (const auto& icon : fields["icons"]) {
    SCOPED_TRACE(icon.dump());
    const Answer picture = Get(port, "/" + icon["src"].get<std::string>());
    ASSERT_EQ(picture.status, 200);
    EXPECT_TRUE(picture.Has("content-type: image/png"));
    const auto decoded = Picture::Decode(picture.body);
    // The size in the manifest must be that of the decoded picture: one of 192 by 192 pixels has
    // to be listed as "192x192".
    EXPECT_EQ(icon["sizes"], fmt::format("{}x{}", decoded->Width(), decoded->Height()));
  }
  // Asked for by its own name, whether or not the manifest lists it.
  EXPECT_EQ(Get(port, "/" + std::string(bake::kTouchIcon.fileName)).status, 200);
}

}  // namespace
}  // namespace windup::test
