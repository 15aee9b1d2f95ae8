// Writes the seeds of the server's fuzzers, made from real requests and the built-in title data:
//
//   build/fuzz-server-seeds tests/fuzz/cases

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "built_in/catalog.json.h"
#include "built_in/title_data.json.h"
#include "fuzz/seeds.h"
#include "protocol/backend/codec.h"
#include "protocol/backend/http_message.h"
#include "protocol/relay/link.h"
#include "protocol/relay/messages.h"
#include "protocol/relay/wire_writer.h"
#include "support/websocket_frames.h"

namespace windup::fuzz {
namespace {

namespace fs = std::filesystem;
using namespace protocol;

// In the input format of the relay's fuzzer.
class RelayScript {
 public:
  // The values step by four, leaving the low two bits of the byte for the client, so clients run
  // from 0 to 3.
  enum Action : std::uint8_t { kMessages = 0, kState = 4, kPacket = 8, kWait = 12 };

  // Appends one step: a byte joining client and action, a byte of length, then the bytes
  // themselves. Client 1 with kWait and 20 bytes begins with 13 (1 | 12) and 20. The length has a
  // single byte, so a step may carry at most 255 bytes.
  void Add(int client, Action action, const Bytes& bytes) {
    script.push_back(static_cast<std::uint8_t>(client | action));
    script.push_back(static_cast<std::uint8_t>(bytes.size()));
    script.insert(script.end(), bytes.begin(), bytes.end());
  }
  // Puts the encoded request in the script and also in the dictionary words. Steps made through
  // Stream or Add alone leave no word.
  void Say(int client, const Request& request) {
    Add(client, kMessages, EncodeRequest(request));
    words.Add(EncodeRequest(request));
  }
  void Stream(int client, const ViewState& state) {
    // The type needs its namespace here, because inside this class the plain name finds the method
    // Bytes().
    protocol::Bytes bytes;
    WireWriter writer(bytes);
    writer(state);
    Add(client, kState, bytes);
  }
  const Bytes& Bytes() const { return script; }

  Dictionary words;  // each message said

 private:
  protocol::Bytes script;
};

// Each kind of message with its fields empty, and a change of each property that the game uses.
void AddRelayWords(Dictionary& words) {
  // Expands over the indexes of the variant's alternatives, so a kind added to Request gets its
  // word with no change here. Each alternative must be default constructible. With three kinds,
  // the fold would add the requests at index 0, 1 and 2.
  [&]<std::size_t... kind>(std::index_sequence<kind...>) {
    (words.Add(EncodeRequest(Request(std::in_place_index<kind>))), ...);
  }
  (std::make_index_sequence<std::variant_size_v<Request>>());
  // Each key is used twice, once in a player's change and once in a room's, since these are
  // different messages. The value 1 only fills the place.
  for (const char* key : kPropertyKeys) {
    words.Add(EncodeRequest(request::SetPlayerProperties{{{key, 1}}}));
    words.Add(EncodeRequest(request::SetRoomProperties{{{key, 1}}}));
  }
}

void WriteRelaySeeds(const fs::path& folder) {
  // These are the client numbers that go in the low two bits of a step; 3 is the highest that
  // fits.
  constexpr int kHost = 0, kGuest = 1, kStranger = 3;
  const int hero = MakeViewId(1, 1);
  // One whole session in a single seed. The steps are stored in the order of these calls, so the
  // room is created before it is joined, and the view is created before the call, the state and
  // the destroy that name its id.
  RelayScript meeting;
  meeting.Say(kHost, request::CreateRoom{"room", {.maxPlayers = 3, .playerTtlMs = 1000}, {{"PlayerTeam", 1}}});
  meeting.Say(kGuest, request::WatchLobby{});
  meeting.Say(kGuest, request::JoinRoom{"room", {{"PlayerTeam", 0}}});
  meeting.Say(kHost, request::LoadLevel{2});
  meeting.Say(kHost, request::EnterLevel{1});
  meeting.Say(kGuest, request::EnterLevel{1});
  meeting.Say(kHost, request::Create{{hero, NameHash("Heroes/Scout"), {1, 2, 3}}});
  meeting.Say(kGuest, request::Call{CallTarget::OthersBuffered, {hero, 7, {1, 2}}});
  meeting.Stream(kHost, ViewState{hero, {4, 5, 6}});
  meeting.Say(kGuest, request::SetPlayerProperties{{{"Ready", true}}});
  // A wait carries bytes like any other action: here 20 zeros, sent as a step of 22 bytes in all.
  meeting.Add(kGuest, RelayScript::kWait, Bytes(20));
  meeting.Say(kHost, request::SetRoomProperties{{{"GameMode", 2}, {"Map", "town"}}});
  meeting.Say(kHost, request::SetRoomAccess{false, false});
  meeting.Say(kHost, request::Destroy{hero});
  meeting.Say(kHost, request::Kick{2});
  meeting.Say(kGuest, request::LeaveRoom{});
  meeting.Say(kHost, request::Goodbye{});
  WriteSeed(folder, "meeting", meeting.Bytes());

  // The failing side of the protocol: a hello whose ticket is plain text, a join to a room that no
  // step of this script creates, and a packet of raw bytes that has not gone through
  // EncodeRequest.
  RelayScript stranger;
  stranger.Say(kStranger, request::Hello{kRelayVersion, "not-a-ticket", "eu"});
  stranger.Say(kHost, request::JoinRoom{"nowhere", {}});
  stranger.Add(kGuest, RelayScript::kPacket, Bytes{0, 1, 2, 3, 4, 5});
  WriteSeed(folder, "stranger", stranger.Bytes());

  // Starts from a copy of the meeting's messages, which have their fields filled in, and adds the
  // empty and single-property ones. The stranger's messages are not taken over.
  Dictionary words = meeting.words;
  AddRelayWords(words);
  // The dictionary lies beside the folder, not in it: relay_messages gets relay_messages.dict. The
  // other writers here name theirs in the same way.
  words.Write(folder.string() + ".dict");
}

// Keeps what a link sends.
class PacketCatcher final : public Transport {
 public:
  std::vector<TransportEvent> Poll(double) override { return {}; }
  // Copies the bytes, because a span does not own what it points to and the packet is read after
  // the link has finished sending.
  void Send(PeerId, ByteSpan packet) override { packets.emplace_back(packet.begin(), packet.end()); }
  void Flush() override {}
  void Disconnect(PeerId, DisconnectReason) override {}
  double RoundTrip(PeerId) const override { return 0; }

  std::vector<std::string> packets;
};

// The first packet of a client that says the requests, as its link sends it.
std::string FirstPacket(std::initializer_list<Request> requests) {
  // Declared before the link that sends through it, so it is destroyed after the link.
  PacketCatcher catcher;
  Link link(catcher, 1, kMaxPacketBytes);
  for (const Request& request : requests) link.QueueMessage(EncodeRequest(request));
  // Queued messages are collected first and flushed together, which lets the link pack several
  // requests into one packet.
  link.Flush(0);
  // Only the first packet is returned, so the requests should be few enough to fit in it. If the
  // link sent nothing, at() throws instead of reading from an empty vector.
  return catcher.packets.at(0);
}

// In the input format of the WebSocket fuzzer: a byte that is 1 where the browser's upgrade comes first, then bytes.
void WriteWebSocketSeeds(const fs::path& folder) {
  using test::ClientFrame;
  const std::string upgraded = "\1";
  const std::string hello = FirstPacket({request::Hello{kRelayVersion, "not-a-ticket", "eu"}, request::WatchLobby{}});
  // Opcode 0x2 is a binary frame, the kind that carries relay packets.
  WriteSeed(folder, "hello", upgraded + ClientFrame(0x2, hello));
  WriteSeed(folder, "silent", upgraded);
  // A close frame's payload starts with its code, high byte first: 0x03 0xe8 is 1000, a normal
  // closure.
  WriteSeed(folder, "ping-and-close", upgraded + ClientFrame(0x9, "ping") + ClientFrame(0x8, "\x03\xe8"));
  WriteSeed(folder, "text", upgraded + ClientFrame(0x1, "text"));
  // One message in two frames: the first five bytes in a binary frame without the last-part bit,
  // then the rest in a continuation frame, opcode 0x0. Joined again, they are the packet of the
  // hello seed.
  WriteSeed(folder, "fragments",
            upgraded + ClientFrame(0x2, hello.substr(0, 5), false) + ClientFrame(0x0, hello.substr(5)));
  // The same packet in a frame that is complete but has no mask, which the WebSocket protocol does
  // not allow from a client.
  WriteSeed(folder, "unmasked", upgraded + ClientFrame(0x2, hello, true, false));
  // One byte over the largest packet, so the seed lies just past the limit.
  WriteSeed(folder, "too-large", upgraded + ClientFrame(0x2, std::string(kMaxPacketBytes + 1, 'x')));
  // With a first byte of 0 the upgrade is part of the bytes under test, so mutations reach the
  // handshake too. The byte is built by count, since a string made from the literal alone would
  // end at the zero and be empty.
  WriteSeed(folder, "upgrade", std::string(1, '\0') + test::kRelayUpgrade);
  WriteSeed(folder, "other-path", std::string("\0GET /other HTTP/1.1\r\nUpgrade: websocket\r\n\r\n", 46));
  WriteSeed(folder, "no-upgrade", std::string("\0GET /relay HTTP/1.1\r\nHost: a\r\n\r\n", 36));

  // Handshake lines, one real packet and empty frames of each opcode used above, plus a pong
  // (0xa), so that a mutation can insert a whole frame header at once.
  Dictionary words;
  for (const std::string& word :
       {std::string(test::kRelayUpgrade), std::string("GET /relay HTTP/1.1\r\n"), std::string("Upgrade: websocket\r\n"),
        std::string("Connection: Upgrade\r\n"), std::string("Sec-WebSocket-Version: 13\r\n"), std::string("\r\n\r\n"),
        hello, ClientFrame(0x2, ""), ClientFrame(0x0, "", false), ClientFrame(0x8, ""), ClientFrame(0x9, ""),
        ClientFrame(0xa, ""), ClientFrame(0x1, "")})
    words.Add(word);
  words.Write(folder.string() + ".dict");
}

constexpr char kTokenMark[] = "{token}";  // the HTTP fuzzer puts the player's token in its place
constexpr char kLineEnd[] = "\r\n";

// A request as a client sends it over HTTP.
std::string RawHttp(const HttpRequest& request) {
  // The head is built line by line, each ending in a line break, so optional headers can be left
  // out without leaving a gap.
  std::string head = fmt::format("{} {} HTTP/1.1{}Host: localhost{}", request.method, request.path, kLineEnd, kLineEnd);
  if (!request.token.empty()) head += fmt::format("Authorization: {}{}{}", kBearerPrefix, request.token, kLineEnd);
  if (!request.requestId.empty()) head += fmt::format("{}: {}{}", kRequestIdHeader, request.requestId, kLineEnd);
  // Only a POST declares a body. The length is counted from the body itself: a body of {} gives
  // Content-Length: 2. The token stands in a header, so replacing its mark later does not upset
  // this length.
  if (request.method == "POST") {
    head +=
        fmt::format("Content-Type: application/json{}Content-Length: {}{}", kLineEnd, request.body.size(), kLineEnd);
  }
  // The extra line break makes the empty line that ends the head.
  return head + kLineEnd + request.body;
}

// The seeds of both of the backend's fuzzers, and the words of their dictionaries.
class BackendSeeds {
 public:
  BackendSeeds(const fs::path& cases) : requests(cases / "backend_requests"), http(cases / "http_requests") {}

  template <class Call>
  void Add(const Call& call, bool signedIn = true) {
    // The seed is named after the path without its first four characters; a path shorter than that
    // would throw. The counter rises before use, so the request ids are "1", "2" and so on, with
    // or without a token.
    Add(std::string(Call::kPath).substr(4), MakeRequest(call, signedIn ? kTokenMark : "", std::to_string(++calls)));
  }

  void Add(const std::string& name, const HttpRequest& request) {
    // In the input format of the backend's fuzzer: choices, method, path and body.
    const char choices = static_cast<char>(!request.token.empty() | 2);
    // Choices is 3 for a request that has a token and 2 for one that has none; the token itself is
    // not written here.
    WriteSeed(requests, name, fmt::format("{}{}\n{}\n{}", choices, request.method, request.path, request.body));
    // In that of the HTTP fuzzer: choices, then the bytes sent.
    WriteSeed(http, name, '\0' + RawHttp(request));
    // Gathers the requests in the order they are added, for the pipeline seed that Finish writes.
    pipeline += RawHttp(request);
    for (const std::string& word : {request.method, request.path}) words.Add(word);
    // With false as the last argument, a body that is not JSON, such as the empty one of a GET,
    // gives a discarded value and no exception.
    words.AddJson(nlohmann::json::parse(request.body, nullptr, false));
  }

  // One connection that carries every request, and requests that the server refuses before reading them.
  void Finish() {
    WriteSeed(http, "pipeline", '\0' + pipeline);
    // Ends after the request line, so each seed below goes on with its own headers.
    const std::string head = fmt::format("POST {} HTTP/1.1{}", GetServerTimeCall::kPath, kLineEnd);
    // The body is one chunk of two bytes, {}, and then the chunk of size 0 that ends it. The
    // doubled braces are how fmt writes single ones.
    WriteSeed(http, "chunked",
              fmt::format("\1{}Transfer-Encoding: chunked{}{}2{}{{}}{}0{}{}", head, kLineEnd, kLineEnd, kLineEnd,
                          kLineEnd, kLineEnd, kLineEnd));
    // Announces one byte more than the largest body but sends only two, so the announced length
    // alone is over the limit.
    WriteSeed(http, "too-large",
              fmt::format("\1{}Content-Length: {}{}{}{{}}", head, kMaxRequestBody + 1, kLineEnd, kLineEnd));
    // Has a body but neither a length nor chunks to say where it ends.
    WriteSeed(http, "unlengthed", fmt::format("\1{}{}{{}}", head, kLineEnd));

    words.AddJson(nlohmann::json::parse(built_in::kCatalog));
    // Written before the HTTP words below are added, which keeps them out of the dictionary for
    // backend_requests.
    words.Write(requests.string() + ".dict");
    for (const std::string& word : {"HTTP/1.1",
                                    "HTTP/1.0",
                                    "\r\n",
                                    "\r\n\r\n",
                                    "Host: ",
                                    "Content-Length: ",
                                    "Content-Type: application/json",
                                    "HEAD",
                                    "/index.html",
                                    "/windup.js",
                                    "/windup.wasm",
                                    "/icon.png",
                                    "/bundles/heroes",
                                    "../",
                                    "%2e%2e",
                                    "Accept-Encoding: gzip",
                                    "Accept-Encoding: gzip;q=0",
                                    "If-None-Match: *",
                                    "If-None-Match: W/\"",
                                    "Authorization: ",
                                    "Transfer-Encoding: chunked",
                                    "Content-Encoding: gzip",
                                    "Connection: close",
                                    "Connection: keep-alive",
                                    "Expect: 100-continue",
                                    "Range: bytes=0-1,2-3",
                                    "?a=1&b=2",
                                    "%00",
                                    "%2F"})
      words.Add(word);
    words.Add(fmt::format("{}: ", kRequestIdHeader));
    words.Add(fmt::format("{}{}", kBearerPrefix, kTokenMark));
    words.Write(http.string() + ".dict");
  }

 private:
  fs::path requests, http;
  std::string pipeline;
  int calls = 0;
  Dictionary words;
};

void WriteBackendSeeds(const fs::path& cases) {
  BackendSeeds seeds(cases);
  // Registering and logging in are the two calls made without a token.
  seeds.Add(RegisterCall{kTitles[1], "Bob", "secret-2", "Bob"}, false);
  seeds.Add(LoginCall{kTitles[1], "Annie", "secret-1"}, false);
  seeds.Add(GetProfileCall{"1"});
  seeds.Add(GetTitleDataCall{});
  seeds.Add(GetCatalogCall{});
  seeds.Add(GetInventoryCall{});
  seeds.Add(GetUserDataCall{"1"});
  seeds.Add(GetStatisticCall{"score"});
  seeds.Add(GetLeaderboardCall{"score", 0, 10});
  seeds.Add(GetServerTimeCall{});
  seeds.Add(GetRelayAccessCall{"eu"});
  seeds.Add(SetUserDataCall{{{"hero", "Scout"}}});
  seeds.Add(SetStatisticCall{"score", 10});
  seeds.Add(PurchaseCall{"0_dance", kIronKeys, 250});
  seeds.Add(GrantCurrencyCall{kGoldKeys, 5});
  seeds.Add(RunScriptCall::Of("Unboxing"));
  // These have no call type, so they are built by hand and need a name: their paths hold slashes
  // and could not serve as file names.
  seeds.Add("health", {.method = "GET", .path = kHealthPath});
  seeds.Add("page", {.method = "GET", .path = "/"});
  seeds.Add("program", {.method = "HEAD", .path = "/windup.wasm"});
  // Climbs twice, once with plain dots and once with %2e%2e, which is the same two dots
  // percent-encoded.
  seeds.Add("outside", {.method = "GET", .path = "/bundles/../%2e%2e/windup.js"});
  seeds.Finish();
}

void WriteTitleSeeds(const fs::path& folder) {
  WriteSeed(folder, "all", built_in::kTitleData);
  const auto document = nlohmann::json::parse(built_in::kTitleData);
  // Splits the document by its top-level keys: {"a": 1, "b": 2} would give the seeds a with
  // {"a":1} and b with {"b":2}. The keys become file names.
  for (const auto& [key, value] : document.items()) {
    WriteSeed(folder, key, nlohmann::json{{key, value}}.dump());
  }
  Dictionary words;
  words.AddJson(document);
  words.Write(folder.string() + ".dict");
}

void WriteServerSeeds(const fs::path& cases) {
  WriteRelaySeeds(cases / "relay_messages");
  // Takes the parent folder, unlike the others, because it fills two folders below it.
  WriteBackendSeeds(cases);
  WriteTitleSeeds(cases / "title_data");
  WriteWebSocketSeeds(cases / "websocket_bytes");
}

}  // namespace
}  // namespace windup::fuzz

int main(int argc, char** argv) { return windup::fuzz::WriteSeeds(argc, argv, windup::fuzz::WriteServerSeeds); }
