// What arrives on a connection to the relay's WebSocket listener: the bytes as a browser, or anyone, sends them, read
// by the real listener, with the real relay behind it. The handshake and a message have a fifth of a second each.
//
// The input is a byte of choices (bit 0: first the upgrade that a browser sends, and the rest once it is answered, as
// a browser waits), then the bytes sent. The listener must close the connection and never hang. What it answers is
// nothing, or an HTTP response; after "101", only whole frames as a server sends them: unmasked, binary or control,
// and a close frame's code one that may be sent, or the one that the client's own close gave, which the answer
// repeats. The last frame may be cut off by the close.

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "protocol/relay/web_relay.h"
#include "server/relay/relay.h"
#include "server/relay/web/web_relay_listener.h"
#include "support/websocket_frames.h"

namespace windup::fuzz {
namespace {

using namespace protocol;

constexpr std::size_t kMaxInput = 64 * 1024;  // bytes
constexpr double kShortTime = 0.2;            // seconds
constexpr auto kLongest = std::chrono::seconds(10);
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kSwitching = "HTTP/1.1 101 ";
constexpr int kLastWebSocketCode = 1011;
constexpr int kFirstApplicationCode = 3000;
constexpr int kLastApplicationCode = 4999;

struct Listener {
  Listener() : relay(Open(), clock, TicketKey::Generate()) {}

  std::unique_ptr<Transport> Open() {
    server::WebRelayListener listener =
        server::ListenForBrowsers({.handshakeTime = kShortTime, .messageTime = kShortTime});
    port = listener.port;
    return std::move(listener.transport);
  }

  SystemClock clock;
  int port = 0;
  server::Relay relay;
};

int Connect(int port) {
  const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in target{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  if (connect(descriptor, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) std::abort();
  return descriptor;
}

void SendAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;  // the listener has closed
    bytes.remove_prefix(sent);
  }
}

// Reads what has come while the relay works; false once the listener has closed. Aborts if it never does.
bool Hear(Listener& listener, int descriptor, std::string& heard, std::chrono::steady_clock::time_point deadline) {
  if (std::chrono::steady_clock::now() > deadline) std::abort();
  listener.relay.Service(0.001);
  pollfd ready{descriptor, POLLIN};
  if (poll(&ready, 1, 1) <= 0) return true;
  char buffer[4096];
  const ssize_t size = recv(descriptor, buffer, sizeof buffer, 0);
  if (size > 0) heard.append(buffer, size);
  return size > 0;
}

struct Frame {
  std::uint8_t head;  // the first byte: the last-part bit, three reserved bits and the opcode
  bool masked;
  std::string payload;  // unmasked

  int Opcode() const { return head & 0x0f; }
  std::optional<int> CloseCode() const {
    if (Opcode() != 0x8 || payload.size() < 2) return std::nullopt;
    return static_cast<std::uint8_t>(payload[0]) << 8 | static_cast<std::uint8_t>(payload[1]);
  }
};

// The whole frames at the start of the bytes, up to one that is cut off.
std::vector<Frame> FramesOf(std::string_view bytes) {
  std::vector<Frame> frames;
  while (bytes.size() >= 2) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    Frame frame{byte(0), (byte(1) & 0x80) != 0};
    std::uint64_t length = byte(1) & 0x7f;
    std::size_t at = 2;
    const std::size_t lengthBytes = length == 126 ? 2 : length == 127 ? 8 : 0;
    if (bytes.size() < at + lengthBytes + (frame.masked ? 4 : 0)) break;
    if (lengthBytes) length = 0;
    for (; lengthBytes && at < 2 + lengthBytes; ++at) length = length << 8 | byte(at);
    const std::size_t maskAt = at;
    if (frame.masked) at += 4;
    if (bytes.size() - at < length) break;
    for (std::size_t i = 0; i < length; ++i)
      frame.payload += static_cast<char>(byte(at + i) ^ (frame.masked ? byte(maskAt + i % 4) : 0));
    bytes.remove_prefix(at + length);
    frames.push_back(std::move(frame));
  }
  return frames;
}

// WebSocket's own, or one for applications, such as the relay's and any that a client may send.
bool IsSendableCloseCode(int code) {
  const bool webSockets = code >= 1000 && code <= kLastWebSocketCode && code != 1004 && code != 1005 && code != 1006;
  return webSockets || (code >= kFirstApplicationCode && code <= kLastApplicationCode);
}

// Aborts unless the frames are as a server may send them. The answer to a client's close may repeat its code.
void CheckAnswer(std::string_view heard, std::string_view sent) {
  if (heard.empty()) return;
  if (!heard.starts_with("HTTP/1.")) std::abort();  // answering in the request's version
  const std::size_t headEnd = heard.find(kHeadEnd);
  if (!heard.starts_with(kSwitching) || headEnd == std::string_view::npos) return;
  std::set<int> repeatable;
  for (const Frame& frame : FramesOf(sent)) repeatable.insert(frame.CloseCode().value_or(0));
  for (const Frame& frame : FramesOf(heard.substr(headEnd + kHeadEnd.size()))) {
    const int opcode = frame.Opcode();
    const bool known = opcode == 0x2 || opcode == 0x8 || opcode == 0x9 || opcode == 0xa;
    if (frame.masked || (frame.head & 0x70) || !known || frame.payload.size() > kMaxPacketBytes) std::abort();
    const auto code = frame.CloseCode();
    if (code && !IsSendableCloseCode(*code) && !repeatable.contains(*code)) std::abort();
  }
}

}  // namespace
}  // namespace windup::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace windup::fuzz;
  static Listener listener;
  if (size > kMaxInput) return 0;
  Input input(data, size);
  const bool upgradeFirst = input.Byte() & 1;
  const std::string_view rest = input.RestAsText();

  const auto deadline = std::chrono::steady_clock::now() + kLongest;
  const int descriptor = Connect(listener.port);
  std::string heard;
  bool open = true;
  if (upgradeFirst) {
    SendAll(descriptor, windup::test::kRelayUpgrade);
    while (open && heard.find(kHeadEnd) == std::string::npos) open = Hear(listener, descriptor, heard, deadline);
  }
  if (open) SendAll(descriptor, rest);
  shutdown(descriptor, SHUT_WR);
  while (open) open = Hear(listener, descriptor, heard, deadline);
  close(descriptor);
  CheckAnswer(heard, rest);
  return 0;
}
