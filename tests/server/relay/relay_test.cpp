#include "server/relay/relay.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <random>

#include "load/web_relay_dialer.h"
#include "protocol/relay/enet_transport.h"
#include "protocol/relay/memory_network.h"
#include "protocol/relay/relay_connection.h"
#include "protocol/relay/wire_writer.h"
#include "server/relay/player_listener.h"

namespace windup::server {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kSceneView = MakeViewId(kRoomActor, 1);

// Speaks the protocol directly, so it can say what no game client would.
struct Client {
  template <class Kind>
  std::vector<Kind> Heard() const {
    std::vector<Kind> matches;
    for (const Event& event : events) {
      if (const auto* match = std::get_if<Kind>(&event)) matches.push_back(*match);
    }
    return matches;
  }

  int Actor() const { return Heard<event::RoomJoined>().back().actor; }

  RelayConnection connection;
  std::vector<Event> events;
  std::vector<ViewState> states;
};

// Mixed: UDP and WebSocket on one port, and clients that take turns at dialling over each.
enum class Wire { Memory, Sockets, Mixed };

// The time is virtual on every wire; on sockets a step also gives the packets a moment.
class RelayTest : public testing::TestWithParam<Wire> {
 protected:
  RelayTest() {
    std::uint16_t port = 1;
    std::unique_ptr<Transport> transport;
    if (GetParam() == Wire::Memory) {
      transport = network.Listen("127.0.0.1:1");
      dialers.push_back(network.AddLine());
    } else if (GetParam() == Wire::Sockets) {
      EnetListener udp = ListenOnUdp("127.0.0.1", 0);
      transport = std::move(udp.transport);
      port = udp.port;
      dialers.push_back(std::make_unique<EnetDialer>());
    } else {
      WebRelayListener both = ListenForPlayers({});
      transport = std::move(both.transport);
      port = both.port;
      dialers.push_back(std::make_unique<load::WebRelayDialer>());
      dialers.push_back(std::make_unique<EnetDialer>());
    }
    address = fmt::format("127.0.0.1:{}", port);
    relay.emplace(std::move(transport), clock, key, RelaySettings{.maxRooms = 3});
  }

  // The next client's way in.
  Dialer& NextDialer() { return *dialers[clients.size() % dialers.size()]; }

  void Step() {
    clock.Advance(0.01);
    for (Client& client : clients) client.connection.Flush();
    relay->Service(0.001);
    // Over TCP a packet passes through the transport's own thread, so it takes longer on its way.
    if (GetParam() == Wire::Mixed) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (Client& client : clients) {
      auto [events, states] = client.connection.Receive();
      client.events.insert(client.events.end(), events.begin(), events.end());
      client.states.insert(client.states.end(), states.begin(), states.end());
    }
  }

  void StepUntil(const std::function<bool()>& done) {
    for (int steps = 0; !done(); ++steps) {
      if (steps == 10'000) throw std::runtime_error("it never happened");
      Step();
    }
  }

  void Settle() {
    for (int i = 0; i < (GetParam() == Wire::Mixed ? 30 : 10); ++i) Step();
  }

  // Lets time pass while every client keeps polling, as a live one does.
  void Wait(double seconds) {
    for (double waited = 0; waited < seconds; waited += 1) {
      clock.Advance(1);
      Step();
    }
  }

  Client& Dial() {
    const std::size_t before = relay->ClientCount();
    Client& client = clients.emplace_back(Client{RelayConnection(NextDialer().Dial(address), clock)});
    StepUntil([&] { return relay->ClientCount() > before; });
    return client;
  }

  request::Hello HelloOf(const std::string& name, std::int64_t lifetime = kTicketLifetime) const {
    return {kRelayVersion, IssueTicket(key, {"id-" + name, name, clock.UnixSeconds() + lifetime}), "eu"};
  }

  void Say(Client& client, const Request& request) {
    client.connection.Queue(request);
    Settle();
  }

  // Returns once the room has answered, so that those who enter one after another get their numbers in turn.
  Client& Enter(const std::string& name, const Request& request = request::JoinRoom{"room"}) {
    Client& client = Dial();
    client.connection.Queue(HelloOf(name));
    client.connection.Queue(request);
    StepUntil([&] {
      return !client.Heard<event::RoomJoined>().empty() || !client.Heard<event::JoinRefused>().empty() ||
             !client.Heard<event::CreateRefused>().empty();
    });
    Settle();
    return client;
  }

  Client& Host(RoomOptions options = {}) { return Enter("host", request::CreateRoom{"room", std::move(options)}); }

  VirtualClock clock;
  MemoryNetwork network{clock};
  TicketKey key = TicketKey::Generate();
  std::string address;
  std::vector<std::unique_ptr<Dialer>> dialers;
  std::optional<Relay> relay;
  std::list<Client> clients;
};

constexpr const char* kWireNames[] = {"InMemory", "OverSockets", "OverUdpAndWebSocket"};
INSTANTIATE_TEST_SUITE_P(, RelayTest, testing::Values(Wire::Memory, Wire::Sockets, Wire::Mixed),
                         [](const auto& info) { return kWireNames[static_cast<int>(info.param)]; });

TEST_P(RelayTest, BadInputEndsItsOwnConnectionAndTheOthersPlayOn) {
  using enum DisconnectReason;
  Client& host = Host();
  Client& guest = Enter("guest");

  const auto altered = [&](auto change) {
    request::Hello hello = HelloOf("eve");
    change(hello);
    return EncodeRequest(hello);
  };
  const auto inRoom = [&](const Bytes& bytes, int times = 1) {
    Bytes all = Encode(Request(HelloOf("eve")), Request(request::JoinRoom{"room"}));
    while (times-- > 0) WireWriter(all).Append(bytes);
    return all;
  };
  const Bytes bigCall = EncodeRequest(request::Call{.body = {kSceneView, 1, Bytes(1000)}});
  const std::tuple<const char*, Bytes, DisconnectReason> cases[] = {
      {"no hello", EncodeRequest(request::JoinRoom{"room"}), BadMessage},
      {"second hello", inRoom(EncodeRequest(HelloOf("eve"))), BadMessage},
      {"forged ticket", altered([](auto& hello) { hello.ticket[3] = hello.ticket[3] == 'A' ? 'B' : 'A'; }), BadTicket},
      {"expired ticket", EncodeRequest(HelloOf("eve", -1)), BadTicket},
      {"silence", {}, BadTicket},
      {"other version", altered([](auto& hello) { ++hello.version; }), WrongVersion},
      {"unknown region", altered([](auto& hello) { hello.region = "moon"; }), UnknownRegion},
      {"garbage", inRoom({0xff, 0xff}), BadMessage},
      {"oversized batch", inRoom(bigCall, 40), BadMessage},
      {"another's view id", inRoom(EncodeRequest(request::Create{{MakeViewId(1, 1)}})), BadMessage},
      {"a call run no time", inRoom(EncodeRequest(request::Call{.body = {kSceneView, 1, {}, 0}})), BadMessage},
      {"a call run too often", inRoom(EncodeRequest(request::Call{.body = {kSceneView, 1, {}, kMaxCallTimes + 1}})),
       BadMessage},
      {"flood", inRoom(EncodeRequest(request::WatchLobby{}), 1000), OverLimit},
  };
  for (const auto& [fault, bytes, reason] : cases) {
    Client& eve = Dial();
    eve.connection.QueueBytes(bytes);
    StepUntil([&] { return eve.connection.Ended().has_value(); });
    EXPECT_EQ(eve.connection.Ended(), reason) << fault;
  }

  Say(host, request::Call{.body = {kSceneView, 7}});
  ASSERT_EQ(guest.Heard<event::Called>().size(), 1u);
  EXPECT_EQ(guest.Heard<event::Called>()[0].body.id, 7);
  EXPECT_EQ(relay->ClientCount(), 2u);
}

TEST_P(RelayTest, OnlyTheMasterRunsTheRoomAndOnlyAnOwnerItsObject) {
  Client& host = Host();
  Client& owner = Enter("owner");
  Client& eve = Enter("eve");
  const int view = MakeViewId(2, 1);
  Say(owner, request::Create{{view}});
  owner.events.clear();

  for (const Request& request : std::initializer_list<Request>{
           request::Kick{2}, request::SetRoomProperties{{{"GameMode", 1}}}, request::SetRoomAccess{false, false},
           request::LoadLevel{3}, request::Destroy{view}, request::Destroy{kSceneView}}) {
    eve.connection.Queue(request);
  }
  eve.connection.Queue(ViewState{view, {1}});
  eve.connection.Queue(ViewState{kSceneView, {1}});
  Say(host, request::Destroy{view});
  EXPECT_THAT(owner.events, IsEmpty());
  EXPECT_THAT(owner.states, IsEmpty());
  EXPECT_FALSE(owner.connection.Ended());

  Say(host, request::Kick{2});
  EXPECT_EQ(owner.connection.Ended(), DisconnectReason::Kicked);
}

TEST_P(RelayTest, SeatsAreKeptForLeaversAndOtherwiseTheLowestIsGiven) {
  Host({.maxPlayers = 3, .playerTtlMs = 30000});
  Client& ann = Enter("ann");
  Client& bob = Enter("bob");
  Say(ann, request::LeaveRoom{});
  Say(bob, request::LeaveRoom{});

  Client& late = Enter("late");
  EXPECT_EQ(late.Heard<event::JoinRefused>().at(0).reason, Refusal::RoomFull);
  Say(bob, request::JoinRoom{"room"});
  EXPECT_EQ(bob.Actor(), 3);
  EXPECT_EQ(bob.Heard<event::RoomJoined>().back().members.size(), 2u);

  Wait(30);
  Say(late, request::JoinRoom{"room"});
  EXPECT_EQ(late.Actor(), 2);
}

TEST_P(RelayTest, RoomsAreRefusedWithAReasonAndEndWithTheirLastMember) {
  Client& host = Host({.open = false});
  Client& ann = Enter("ann");
  Say(ann, request::JoinRoom{"nowhere"});
  Say(ann, request::CreateRoom{"room"});
  Say(ann, request::CreateRoom{"big", {.maxPlayers = 11}});
  Enter("second", request::CreateRoom{});
  Enter("third", request::CreateRoom{});
  Say(ann, request::CreateRoom{"fourth"});

  using enum Refusal;
  const auto join = [](Refusal reason) { return testing::Field(&event::JoinRefused::reason, reason); };
  const auto create = [](Refusal reason) { return testing::Field(&event::CreateRefused::reason, reason); };
  EXPECT_THAT(ann.Heard<event::JoinRefused>(), ElementsAre(join(RoomClosed), join(NoSuchRoom)));
  EXPECT_THAT(ann.Heard<event::CreateRefused>(),
              ElementsAre(create(NameTaken), create(BadOptions), create(TooManyRooms)));

  Say(host, request::Goodbye{});
  EXPECT_EQ(relay->RoomCount(), 2u);
}

TEST_P(RelayTest, BufferedCallsAreBounded) {
  Client& host = Host();
  for (int i = 0; i < 40; ++i) {
    host.connection.Queue(request::Call{CallTarget::OthersBuffered, {kSceneView, 1, Bytes(1000)}});
    Step();
  }
  StepUntil([&] { return host.connection.Ended().has_value(); });
  EXPECT_EQ(host.connection.Ended(), DisconnectReason::OverLimit);
}

TEST_P(RelayTest, NoMangledRequestMakesItSendWhatAClientCannotRead) {
  Client& witness = Host({.cleanUpOnLeave = false});
  std::mt19937 random(1);
  for (int round = 0; round < 100; ++round) {
    Client& eve = Dial();
    const int view = MakeViewId(2, round % 3 + 1);
    Bytes bytes = Encode(Request(request::SetPlayerProperties{{{"key", "text"}}}), Request(request::Create{{view}}),
                         Request(request::Call{CallTarget::OthersBuffered, {view, 1, {1, 2}}}),
                         Request(request::Destroy{view}), Request(request::Kick{1}), Request(request::LeaveRoom{}),
                         Request(request::CreateRoom{"other"}), Request(request::LoadLevel{1}));
    bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    eve.connection.Queue(HelloOf("eve"));
    eve.connection.Queue(request::JoinRoom{"room"});
    eve.connection.QueueBytes(bytes);
    Step();
    clients.pop_back();
    StepUntil([&] { return relay->ClientCount() == 1; });
  }
  Settle();
  EXPECT_FALSE(witness.connection.Ended());
  EXPECT_THAT(witness.Heard<event::PlayerPropertiesSet>(), testing::Not(IsEmpty()));
  EXPECT_EQ(relay->RoomCount(), 1u);
}

TEST_P(RelayTest, ClientsHearOfAShutdownAndOfAnAddressThatIsNone) {
  Client& host = Host();
  Client& lost = clients.emplace_back(Client{RelayConnection(NextDialer().Dial("no port"), clock)});
  StepUntil([&] { return lost.connection.Ended().has_value(); });
  EXPECT_EQ(lost.connection.Ended(), DisconnectReason::Unreachable);

  relay.emplace(network.Listen("elsewhere:1"), clock, key);
  StepUntil([&] { return host.connection.Ended().has_value(); });
  EXPECT_EQ(host.connection.Ended(), DisconnectReason::ShuttingDown);
}

}  // namespace
}  // namespace windup::server
