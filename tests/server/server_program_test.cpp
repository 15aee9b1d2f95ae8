#include <arpa/inet.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <deque>
#include <set>

#include "platform/backend/curl_http_transport.h"
#include "protocol/atomic_file.h"
#include "server/backend/backend_test.h"
#include "support/server_process.h"

namespace windup::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

template <class Call>
Outcome<typename Call::Result> Post(CurlHttpTransport& link, const Session& session, const Call& call) {
  return ReadResponse<typename Call::Result>(link.Exchange(MakeRequest(call, session.token, RandomHex(8))));
}

Session SignUp(CurlHttpTransport& link, const std::string& name) {
  return std::get<Session>(Post(link, {}, RegisterCall{kTitles[1], name, "secret-1", name}));
}

bool Answers(const ServerAddress& address) {
  return CurlHttpTransport(address).Exchange({"GET", kHealthPath}).status == kHttpOk;
}

class RawSocket {
 public:
  RawSocket(int port, std::string_view bytes) {
    const sockaddr_in target{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&target), sizeof target), 0);
    send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }
  ~RawSocket() { close(descriptor); }

  std::string ReadToEnd() const {
    std::string all;
    char buffer[4096];
    for (ssize_t size; (size = recv(descriptor, buffer, sizeof buffer, 0)) > 0;) all.append(buffer, size);
    return all;
  }

 private:
  int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

class ServerProgramTest : public testing::Test {
 protected:
  ServerProcess Start(std::vector<std::string> options = {}) {
    options.push_back("--database=" + database.Location());
    return ServerProcess(folder.Path(), options);
  }

  // Adds the items "toy0", "toy1", ... to the catalog, all at one price in iron keys.
  void StockToys(int count, int price) {
    std::vector<CatalogItem> catalog = server::GameData().Catalog();
    for (int index = 0; index < count; ++index)
      catalog.push_back({Toy(index), "misc", {}, "Toy", "", {{kIronKeys, price}}});
    ASSERT_FALSE(WriteAtomically(folder / "catalog.json", Encode(catalog)));
  }
  static std::string Toy(int index) { return fmt::format("toy{}", index); }

  TempFolder folder;
  TestDatabase database;
};

TEST_F(ServerProgramTest, OfFiftySimultaneousPurchasesOnTwoBackendsTheBalanceCoversOne) {
  StockToys(50, 300);
  const ServerProcess servers[] = {Start(), Start({"--no-relay"})};
  std::deque<CurlHttpTransport> links;
  for (int index = 0; index < 50; ++index) links.emplace_back(servers[index % 2].Address());

  // In the first round the connections are still being opened, which spaces the purchases out.
  for (const char* name : {"Annie", "Bobby", "Carla", "Derek"}) {
    const Session player = SignUp(links[0], name);
    std::vector<std::string> verdicts(50);
    AllAtOnce(50, [&](int index) {
      verdicts[index] = Verdict(Post(links[index], player, PurchaseCall{Toy(index), kIronKeys, 300}));
    });
    EXPECT_EQ(std::ranges::count(verdicts, "OK"), 1);
    EXPECT_EQ(std::ranges::count(verdicts, "InsufficientFunds"), 49);
    const auto inventory = std::get<Inventory>(Post(links[0], player, GetInventoryCall{}));
    EXPECT_EQ(inventory.items.size(), 1u);
    EXPECT_EQ(inventory.balances.at(kIronKeys), 200);
  }
}

TEST_F(ServerProgramTest, AcknowledgedPurchasesSurviveAKill) {
  constexpr int kPlayers = 6;
  constexpr int kToys = 400;
  constexpr int kKillAfter = 120;
  StockToys(kToys, 1);
  std::vector<Session> sessions(kPlayers);
  std::vector<int> acknowledged(kPlayers);
  {
    ServerProcess doomed = Start();
    CurlHttpTransport link(doomed.Address());
    for (int player = 0; player < kPlayers; ++player) sessions[player] = SignUp(link, fmt::format("player{}", player));
    std::atomic<int> total = 0;
    AllAtOnce(kPlayers, [&](int player) {
      CurlHttpTransport own(doomed.Address());
      while (Verdict(Post(own, sessions[player], PurchaseCall{Toy(acknowledged[player]), kIronKeys, 1})) == "OK") {
        ++acknowledged[player];
        if (++total == kKillAfter) doomed.Stop(SIGKILL);
      }
    });
    ASSERT_GE(total, kKillAfter);
  }

  const ServerProcess restarted = Start();
  CurlHttpTransport link(restarted.Address());
  for (int player = 0; player < kPlayers; ++player) {
    const auto inventory = std::get<Inventory>(Post(link, sessions[player], GetInventoryCall{}));
    std::set<std::string> owned;
    for (const InventoryItem& item : inventory.items) owned.insert(item.itemId);
    for (int toy = 0; toy < acknowledged[player]; ++toy) EXPECT_TRUE(owned.contains(Toy(toy)));
    EXPECT_EQ(inventory.balances.at(kIronKeys) + std::ssize(owned), 500);
  }
}

TEST_F(ServerProgramTest, HostileHttpIsTurnedAwayWhileOthersAreServed) {
  ServerProcess server = Start();
  const int port = server.Address().port;
  CurlHttpTransport link(server.Address());
  const Session ann = SignUp(link, "Annie");
  const RawSocket stalled(port, "POST /v1/login HTTP/1.1\r\nContent-Length: 100\r\n\r\n{");

  std::string endlessHeaders = "GET /health HTTP/1.1\r\n";
  while (endlessHeaders.size() < 20'000) endlessHeaders += "A: b\r\n";
  const std::pair<std::string, std::string> cases[] = {
      {std::string("\x16\x03\x01\0\xff nonsense\r\n\r\n", 18), "400"},
      {"DELETE /v1/inventory HTTP/1.1\r\n\r\n", "404"},
      {"POST /v1/login HTTP/1.1\r\n\r\n", "400"},
      {"POST /v1/login HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n", "413"},
      {"POST /v1/login HTTP/1.1\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n", "400"},
      {"POST /v1/login HTTP/1.1\r\nContent-Length: 5\r\nContent-Encoding: gzip\r\n\r\n", "400"},
      {"POST /v1/inventory HTTP/1.1\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}", "401"},
      {"GET /health HTTP/1.1\r\nRange: bytes=99999999999999999999999-\r\n\r\n", "416"},
      {endlessHeaders + "\r\n", "400"},
  };
  for (const auto& [bytes, status] : cases) {
    EXPECT_THAT(RawSocket(port, bytes).ReadToEnd(), StartsWith("HTTP/1.1 " + status)) << bytes.substr(0, 70);
    EXPECT_EQ(Verdict(Post(link, ann, GetInventoryCall{})), "OK");
  }

  EXPECT_EQ(server.Stop(SIGTERM), 0);
  EXPECT_THAT(server.Output(), Not(testing::AnyOf(HasSubstr(ann.token), HasSubstr("secret-1"))));
}

TEST_F(ServerProgramTest, MoreClientsThanWorkersAreAllServed) {
  const ServerProcess server = Start({"--workers=2"});
  AllAtOnce(8, [&](int index) {
    CurlHttpTransport link(server.Address());
    const Session player = SignUp(link, fmt::format("player{}", index));
    for (int call = 0; call < 10; ++call) EXPECT_EQ(Verdict(Post(link, player, GetInventoryCall{})), "OK");
  });
}

TEST_F(ServerProgramTest, UnderTlsOnlyThePrintedKeyIsTrustedAndItOutlastsARestart) {
  const std::string firstKey = Start({"--tls"}).Address().pinnedKey;
  const ServerProcess server = Start({"--public-host=play.example"});
  ServerAddress address = server.Address();
  EXPECT_EQ(address.ToString(), fmt::format("https://play.example:{}/key/{}", address.port, firstKey));

  address.host = "127.0.0.1";
  CurlHttpTransport link(address);
  EXPECT_EQ(Verdict(Post(link, SignUp(link, "Annie"), GetCatalogCall{})), "OK");
  EXPECT_FALSE(Answers({true, address.host, address.port, RandomHex(32)}));
  EXPECT_FALSE(Answers({true, address.host, address.port, ""}));
  EXPECT_FALSE(Answers({false, address.host, address.port, ""}));
  EXPECT_TRUE(Answers(address));
}

TEST_F(ServerProgramTest, ItSaysWhyItCannotStart) {
  const auto complaint = [&](std::vector<std::string> options) {
    ServerProcess server(folder.Path(), options);
    EXPECT_GT(server.Stop(0), 0);
    return server.Output();
  };
  EXPECT_THAT(complaint({"--no-backend"}), HasSubstr("ticket.key"));
  EXPECT_THAT(complaint({"--relay=moon=host:1"}), HasSubstr("moon is no region"));
  EXPECT_THAT(complaint({"--certificate=none.pem", "--key=none.pem"}), HasSubstr("none.pem holds no certificate"));
  EXPECT_THAT(complaint({"--database=postgresql://me:hush@127.0.0.1:1/x"}),
              testing::AllOf(HasSubstr("127.0.0.1"), Not(HasSubstr("hush"))));
  ASSERT_FALSE(WriteAtomically(folder / "title_data.json", R"({"max_player": 11})"));
  EXPECT_THAT(complaint({}), HasSubstr("title_data.json: \"max_player\""));
}

}  // namespace
}  // namespace windup::test
