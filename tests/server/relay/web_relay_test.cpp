#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <list>
#include <thread>

#include "load/web_relay_dialer.h"
#include "platform/storage/temp_folder.h"
#include "protocol/relay/enet_transport.h"
#include "protocol/relay/relay_connection.h"
#include "protocol/relay/web_relay.h"
#include "protocol/relay/wire_writer.h"
#include "server/relay/player_listener.h"
#include "server/relay/relay.h"
#include "support/websocket_frames.h"

namespace windup::server {
namespace {

using namespace protocol;
using test::ClientFrame;
using test::kRelayUpgrade;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int kSceneView = MakeViewId(kRoomActor, 1);
constexpr double kShortTime = 0.3;  // seconds for a handshake, and for a message to arrive whole
// A packet that the relay takes without a word, were it binary: it acknowledges nothing and says nothing.
std::string NothingToSay() {
  Bytes packet;
  WireWriter writer(packet);
  writer(std::uint16_t{0}, std::uint64_t{0}, std::uint64_t{0});
  return {packet.begin(), packet.end()};
}

// What a close frame from the relay holds for the code.
std::string CloseFrame(int code) { return {'\x88', '\x02', static_cast<char>(code >> 8), static_cast<char>(code)}; }

// A TCP connection that says whatever it is given.
class RawConnection {
 public:
  RawConnection(int port, std::string_view bytes) {
    const sockaddr_in target{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&target), sizeof target), 0);
    Say(bytes);
  }
  ~RawConnection() { close(descriptor); }

  void Say(std::string_view bytes) const { send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  // Reads what has come, without waiting; true once the other end has closed.
  bool Closed() {
    pollfd ready{descriptor, POLLIN};
    while (poll(&ready, 1, 0) > 0) {
      char buffer[4096];
      const ssize_t size = recv(descriptor, buffer, sizeof buffer, 0);
      if (size <= 0) return true;
      heard.append(buffer, size);
    }
    return false;
  }

  std::string heard;

 private:
  int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

struct Client {
  bool Heard(std::uint16_t id) const {
    return std::ranges::any_of(events, [id](const Event& event) {
      const auto* called = std::get_if<event::Called>(&event);
      return called && called->body.id == id;
    });
  }

  RelayConnection connection;
  std::vector<Event> events;
};

// A relay on UDP and WebSocket, on virtual time, with a browser's client and a desktop's in one room.
class WebRelayTest : public testing::Test {
 protected:
  void Listen(const WebRelaySettings& settings) {
    WebRelayListener listener = ListenForPlayers(settings);
    traffic = listener.traffic;
    port = listener.port;
    relay.emplace(std::move(listener.transport), clock, key);
  }

  void Step() {
    clock.Advance(0.01);
    for (Client& client : clients) client.connection.Flush();
    relay->Service(0.001);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (Client& client : clients) {
      auto incoming = client.connection.Receive();
      client.events.insert(client.events.end(), incoming.events.begin(), incoming.events.end());
    }
  }

  void StepUntil(const std::function<bool()>& done) {
    for (int steps = 0; !done(); ++steps) {
      if (steps == 3'000) throw std::runtime_error("it never happened");
      Step();
    }
  }

  Client& Enter(Dialer& dialer, const std::string& name, const Request& request) {
    Client& client =
        clients.emplace_back(Client{RelayConnection(dialer.Dial(fmt::format("127.0.0.1:{}", port)), clock)});
    client.connection.Queue(
        Hello{kRelayVersion, IssueTicket(key, {"id-" + name, name, clock.UnixSeconds() + 60}), "eu"});
    client.connection.Queue(request);
    StepUntil([&] {
      return std::ranges::any_of(client.events,
                                 [](const Event& e) { return std::holds_alternative<event::RoomJoined>(e); });
    });
    return client;
  }

  // Each says a call, and the other hears it.
  void ExpectAnExchange(Client& one, Client& other) {
    const auto said = static_cast<std::uint16_t>(++calls);
    const auto answered = static_cast<std::uint16_t>(++calls);
    one.connection.Queue(request::Call{.body = {kSceneView, said}});
    other.connection.Queue(request::Call{.body = {kSceneView, answered}});
    StepUntil([&] { return other.Heard(said) && one.Heard(answered); });
  }

  using Hello = request::Hello;

  VirtualClock clock;
  TicketKey key = TicketKey::Generate();
  std::optional<Relay> relay;
  int port = 0;
  std::function<Traffic()> traffic;
  std::list<Client> clients;
  load::WebRelayDialer browsers;
  EnetDialer desktops;
  int calls = 0;
};

TEST_F(WebRelayTest, ABrowserAndADesktopShareARoomAndWhatTheBrowserSentIsCounted) {
  Listen({});
  Client& browser = Enter(browsers, "ann", request::CreateRoom{"room"});
  Client& desktop = Enter(desktops, "bob", request::JoinRoom{"room"});
  ExpectAnExchange(browser, desktop);
  ExpectAnExchange(desktop, browser);

  const Traffic counted = traffic();
  EXPECT_EQ(counted.received, browsers.Total().sent);
  EXPECT_GT(counted.sent, 0u);
}

TEST_F(WebRelayTest, PingsMeasureTheRoundTrip) {
  WebRelayListener listener = ListenForBrowsers({});
  const auto browser = browsers.Dial(fmt::format("127.0.0.1:{}", listener.port));
  std::optional<PeerId> peer;
  const auto measured = [&] { return peer && listener.transport->RoundTrip(*peer) > 0; };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!measured() && std::chrono::steady_clock::now() < deadline) {
    for (const TransportEvent& event : listener.transport->Poll(0.001)) {
      if (event.kind == TransportEvent::Kind::Connected) peer = event.peer;
    }
    browser->Poll(0.001);  // which answers the pings
  }
  EXPECT_TRUE(measured());
}

TEST_F(WebRelayTest, AnEmptyMessageIsEchoedAtOnceAndTheConnectionStaysOpen) {
  Listen({});
  RawConnection connection(port, kRelayUpgrade);
  StepUntil([&] { return connection.Closed() || connection.heard.find("\r\n\r\n") != std::string::npos; });
  const std::size_t upgrade = connection.heard.size();
  const std::string echo("\x82\x00", 2);  // a binary frame, whole, of nothing
  for (int i = 0; i < 2; ++i) {
    connection.Say(ClientFrame(0x2, ""));
    StepUntil([&] { return connection.Closed() || connection.heard.size() >= upgrade + (i + 1) * echo.size(); });
  }
  EXPECT_FALSE(connection.Closed());
  EXPECT_EQ(connection.heard.substr(upgrade), echo + echo);
  EXPECT_EQ(relay->ClientCount(), 1u);
}

// Sent faster than any peer takes it, more than may wait for one ends its connection.
TEST_F(WebRelayTest, WhatWaitsForAPeerIsBounded) {
  WebRelayListener listener = ListenForBrowsers({});
  const RawConnection deaf(listener.port, kRelayUpgrade);  // which reads nothing either
  std::optional<PeerId> peer;
  bool lost = false;
  const Bytes packet(kMaxPacketBytes, 7);
  for (int sent = 0; sent < 100'000 && !lost; ++sent) {
    for (const TransportEvent& event : listener.transport->Poll(peer ? 0 : 0.01)) {
      if (event.kind == TransportEvent::Kind::Connected) peer = event.peer;
      lost = lost || event.kind == TransportEvent::Kind::Disconnected;
    }
    if (peer) listener.transport->Send(*peer, packet);
  }
  EXPECT_TRUE(lost);
}

TEST_F(WebRelayTest, OverTlsTheBrowserGetsInToo) {
  TempFolder folder;
  Listen({.tls = TlsIdentity::SelfSigned(folder.Path(), {"127.0.0.1"})});
  load::WebRelayDialer secure(true);
  Client& browser = Enter(secure, "ann", request::CreateRoom{"room"});
  Client& desktop = Enter(desktops, "bob", request::JoinRoom{"room"});
  ExpectAnExchange(browser, desktop);
}

TEST_F(WebRelayTest, JunkEndsItsOwnConnectionAndTheRoomPlaysOn) {
  Listen({.handshakeTime = kShortTime, .messageTime = kShortTime});
  Client& browser = Enter(browsers, "ann", request::CreateRoom{"room"});
  Client& desktop = Enter(desktops, "bob", request::JoinRoom{"room"});
  std::string endless = "GET /relay HTTP/1.1\r\n";
  while (endless.size() < 20'000) endless += "A: b\r\n";

  struct Junk {
    const char* name;
    std::string bytes;  // after the upgrade, if it has an answer
    std::string answer;
    bool upgraded = true;
  };
  const Junk cases[] = {
      {"not HTTP", std::string("\x16\x03\x01\0\xff nonsense\r\n\r\n", 18), "", false},
      {"no upgrade", "GET /relay HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 400", false},
      {"other path", "GET /other HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n\r\n", "HTTP/1.1 404", false},
      {"endless headers", endless, "", false},
      {"half an upgrade", "GET /relay HTTP/1.1\r\n", "", false},
      {"text", ClientFrame(0x1, NothingToSay()), CloseFrame(CloseCodeOf(DisconnectReason::BadMessage))},
      {"more than a packet", ClientFrame(0x2, std::string(kMaxPacketBytes + 1, 'x')), CloseFrame(1009)},
      {"unmasked", ClientFrame(0x2, "abc", true, false), CloseFrame(1002)},
      {"reserved opcode", ClientFrame(0x3, "abc"), CloseFrame(1002)},
      {"never finished", ClientFrame(0x2, "the first part", false), CloseFrame(CloseCodeOf(DisconnectReason::Lost))},
  };
  for (const Junk& junk : cases) {
    RawConnection connection(port, junk.upgraded ? kRelayUpgrade : junk.bytes);
    if (junk.upgraded) {
      StepUntil([&] { return connection.Closed() || connection.heard.find("\r\n\r\n") != std::string::npos; });
      connection.Say(junk.bytes);
    }
    StepUntil([&] { return connection.Closed(); });
    if (junk.answer.empty()) {
      EXPECT_THAT(connection.heard, testing::IsEmpty()) << junk.name;
    } else {
      EXPECT_THAT(connection.heard, HasSubstr(junk.answer)) << junk.name;
    }
    ExpectAnExchange(browser, desktop);
  }
  EXPECT_EQ(relay->ClientCount(), 2u);
}

TEST_F(WebRelayTest, OpenConnectionsAreBounded) {
  Listen({.maxConnections = 2});
  const auto answered = [&](RawConnection& connection) {
    StepUntil([&] { return connection.Closed() || !connection.heard.empty(); });
    return connection.heard;
  };
  std::list<RawConnection> open;
  for (int i = 0; i < 2; ++i) EXPECT_THAT(answered(open.emplace_back(port, kRelayUpgrade)), StartsWith("HTTP/1.1 101"));
  RawConnection refused(port, kRelayUpgrade);
  EXPECT_THAT(answered(refused), testing::IsEmpty());
  EXPECT_TRUE(refused.Closed());

  open.pop_front();
  StepUntil([&] { return relay->ClientCount() == 1; });
  RawConnection later(port, kRelayUpgrade);
  EXPECT_THAT(answered(later), StartsWith("HTTP/1.1 101"));
}

}  // namespace
}  // namespace windup::server
