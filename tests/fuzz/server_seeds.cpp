// Writes the seeds of the server's fuzzers, made from real requests and the built-in title data:
//
//   build/fuzz-server-seeds tests/fuzz/cases

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "built_in/title_data.json.h"
#include "fuzz/seeds.h"
#include "protocol/backend/codec.h"
#include "protocol/relay/messages.h"
#include "protocol/relay/wire_writer.h"

namespace windup::fuzz {
namespace {

namespace fs = std::filesystem;
using namespace protocol;

// In the input format of the relay's fuzzer.
class RelayScript {
 public:
  enum Action : std::uint8_t { kMessages = 0, kState = 4, kPacket = 8, kWait = 12 };

  void Add(int client, Action action, const Bytes& bytes) {
    script.push_back(static_cast<std::uint8_t>(client | action));
    script.push_back(static_cast<std::uint8_t>(bytes.size()));
    script.insert(script.end(), bytes.begin(), bytes.end());
  }
  void Say(int client, const Request& request) { Add(client, kMessages, EncodeRequest(request)); }
  void Stream(int client, const ViewState& state) {
    protocol::Bytes bytes;
    WireWriter writer(bytes);
    writer(state);
    Add(client, kState, bytes);
  }
  const Bytes& Bytes() const { return script; }

 private:
  protocol::Bytes script;
};

void WriteRelaySeeds(const fs::path& folder) {
  constexpr int kHost = 0, kGuest = 1, kStranger = 3;
  const int hero = MakeViewId(1, 1);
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
  meeting.Add(kGuest, RelayScript::kWait, Bytes(20));
  meeting.Say(kHost, request::SetRoomProperties{{{"GameMode", 2}, {"Map", "town"}}});
  meeting.Say(kHost, request::SetRoomAccess{false, false});
  meeting.Say(kHost, request::Destroy{hero});
  meeting.Say(kHost, request::Kick{2});
  meeting.Say(kGuest, request::LeaveRoom{});
  meeting.Say(kHost, request::Goodbye{});
  WriteSeed(folder, "meeting", meeting.Bytes());

  RelayScript stranger;
  stranger.Say(kStranger, request::Hello{kRelayVersion, "not-a-ticket", "eu"});
  stranger.Say(kHost, request::JoinRoom{"nowhere", {}});
  stranger.Add(kGuest, RelayScript::kPacket, Bytes{0, 1, 2, 3, 4, 5});
  WriteSeed(folder, "stranger", stranger.Bytes());
}

// In the input format of the backend's fuzzer: choices, method, path and body.
template <class Call>
void WriteBackendSeed(const fs::path& folder, const Call& call, bool signedIn = true) {
  const HttpRequest request = MakeRequest(call);
  const char choices = static_cast<char>(signedIn | 2);
  WriteSeed(folder, std::string(Call::kPath).substr(4),
            fmt::format("{}{}\n{}\n{}", choices, request.method, request.path, request.body));
}

void WriteBackendSeeds(const fs::path& folder) {
  WriteBackendSeed(folder, RegisterCall{kTitles[1], "Bob", "secret-2", "Bob"}, false);
  WriteBackendSeed(folder, LoginCall{kTitles[1], "Annie", "secret-1"}, false);
  WriteBackendSeed(folder, GetProfileCall{"1"});
  WriteBackendSeed(folder, GetTitleDataCall{});
  WriteBackendSeed(folder, GetCatalogCall{});
  WriteBackendSeed(folder, GetInventoryCall{});
  WriteBackendSeed(folder, GetUserDataCall{"1"});
  WriteBackendSeed(folder, GetStatisticCall{"score"});
  WriteBackendSeed(folder, GetLeaderboardCall{"score", 0, 10});
  WriteBackendSeed(folder, GetServerTimeCall{});
  WriteBackendSeed(folder, GetRelayAccessCall{"eu"});
  WriteBackendSeed(folder, SetUserDataCall{{{"hero", "Scout"}}});
  WriteBackendSeed(folder, SetStatisticCall{"score", 10});
  WriteBackendSeed(folder, PurchaseCall{"0_dance", kIronKeys, 250});
  WriteBackendSeed(folder, GrantCurrencyCall{kGoldKeys, 5});
  WriteBackendSeed(folder, RunScriptCall::Of("Unboxing"));
  WriteSeed(folder, "health", fmt::format("{}GET\n{}\n", '\0', kHealthPath));
}

void WriteTitleSeeds(const fs::path& folder) {
  WriteSeed(folder, "all", built_in::kTitleData);
  const auto document = nlohmann::json::parse(built_in::kTitleData);
  for (const auto& [key, value] : document.items()) {
    WriteSeed(folder, key, nlohmann::json{{key, value}}.dump());
  }
}

void WriteServerSeeds(const fs::path& cases) {
  WriteRelaySeeds(cases / "relay_messages");
  WriteBackendSeeds(cases / "backend_requests");
  WriteTitleSeeds(cases / "title_data");
}

}  // namespace
}  // namespace windup::fuzz

int main(int argc, char** argv) { return windup::fuzz::WriteSeeds(argc, argv, windup::fuzz::WriteServerSeeds); }
