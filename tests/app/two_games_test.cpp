#include <gmock/gmock.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/backend/curl_http_transport.h"
#include "protocol/atomic_file.h"
#include "protocol/backend/codec.h"
#include "support/child_process.h"
#include "support/folders.h"
#include "support/server_process.h"

namespace windup::test {
namespace {

using namespace std::chrono_literals;
using Deadline = ChildProcess::Deadline;
using testing::AnyOf;
using testing::Eq;

constexpr char kPassword[] = "secret-1";
// A short match of every mode, and no gift at home to close first.
constexpr char kTitleChanges[] = R"({"give_taunt": 0, "match_time": 15, "match_time_1": 15, "match_time_2": 15,
  "match_time_3": 15, "match_time_4": 15, "match_time_5": 15, "match_time_6": 15})";
// The server's bounds of a match reward: its least, and the title data's "max_coin_per_match".
constexpr int kLeastReward = 50;
constexpr int kMostReward = 600;

// Generous, for the sanitized build on software GL with other work on the machine.
constexpr auto kLongestAnswer = 60s;   // a line waits at most one frame, but a frame may load a scene
constexpr auto kLongestScreen = 120s;  // from the start to the first form, or from one scene to the next
constexpr auto kLongestMatch = 240s;   // from the start of the match to its reward
constexpr auto kRetry = 500ms;

Deadline After(std::chrono::seconds wait) { return std::chrono::steady_clock::now() + wait; }

// The software GL driver leaks a little, and is unloaded before the leak check at the end could tell where.
std::string WithoutLeakCheck() {
  const char* options = std::getenv("ASAN_OPTIONS");
  return fmt::format("ASAN_OPTIONS={}{}detect_leaks=0", options ? options : "", options && *options ? ":" : "");
}

// The real game, driven through its developer console as a player's hands would drive it.
class Game {
 public:
  Game(const protocol::ServerAddress& server, const std::filesystem::path& folder, std::string name)
      : name(std::move(name)),
        program({(BuildFolder() / "windup").string(), "--server", server.ToString(), "--data-dir", folder.string(),
                 "--developer", "--size", "640x360"},
                InheritedEnvironment({"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", "HOME=" + folder.string(),
                                      WithoutLeakCheck()})) {}

  // The console's answer to the line.
  std::string Say(const std::string& line) {
    program.Write(line + "\n");
    const Deadline deadline = After(kLongestAnswer);
    while (const std::optional<std::string> printed = program.ReadLine(deadline)) {
      constexpr std::string_view kAnswer = "console: ";
      if (const std::size_t at = printed->find(kAnswer); at != printed->npos)
        return printed->substr(at + kAnswer.size());
    }
    throw Trouble(fmt::format("'{}' got no answer", line));
  }

  // Says the line again and again, until the answer begins as expected.
  std::string SayUntil(const std::string& line, std::string_view expected, std::chrono::seconds longest) {
    const Deadline deadline = After(longest);
    for (;;) {
      std::string answer = Say(line);
      if (answer.starts_with(expected)) return answer;
      if (std::chrono::steady_clock::now() > deadline)
        throw Trouble(fmt::format("'{}' got '{}' to the end", line, answer));
      std::this_thread::sleep_for(kRetry);
    }
  }

  void Tap(const std::string& control) { SayUntil("tap " + control, "tapped", kLongestScreen); }
  void Type(const std::string& field, const std::string& text) {
    SayUntil("type " + field + " " + text, "typed", kLongestScreen);
  }

  std::string Read(const std::string& path, std::chrono::seconds longest = kLongestAnswer) {
    const std::string opening = path + " reads '";
    const std::string answer = SayUntil("read " + path, opening, longest);
    return answer.substr(opening.size(), answer.size() - opening.size() - 1);
  }
  // Once it has stopped changing, as a counter that runs up does.
  std::string ReadSettled(const std::string& path) {
    const Deadline deadline = After(kLongestAnswer);
    for (std::string last = Read(path);;) {
      std::this_thread::sleep_for(kRetry);
      std::string now = Read(path);
      if (now == last) return now;
      if (std::chrono::steady_clock::now() > deadline) throw Trouble(fmt::format("'{}' kept changing", path));
      last = std::move(now);
    }
  }

  // A settled number.
  int ReadNumber(const std::string& path) {
    const std::string text = ReadSettled(path);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
      throw Trouble(fmt::format("'{}' shows '{}', which is no number", path, text));
    }
    return number;
  }

  // Closes whatever greets a player at home, and opens the friends' rooms.
  void GoToRooms() {
    for (int panel = 0; !Say("tap Friends").starts_with("tapped"); ++panel) {
      if (panel == kMostPanels) throw Trouble("the home screen stayed covered");
      Say("key escape");
      std::this_thread::sleep_for(kRetry);
    }
  }

  int Stop() { return program.Stop(SIGTERM); }

  std::runtime_error Trouble(const std::string& what) const {
    return std::runtime_error(fmt::format("{}: {}. Its last lines:\n{}", name, what, program.LastLines(60)));
  }

  const std::string name;

 private:
  static constexpr int kMostPanels = 8;

  ChildProcess program;
};

// What the server says of a player, through its backend.
struct Record {
  int ironKeys = 0;
  int score = 0;
};

Record RecordOf(const protocol::ServerAddress& server, const std::string& name) {
  CurlHttpTransport link(server);
  const auto post = [&](const auto& call, const std::string& token) {
    using Result = typename std::decay_t<decltype(call)>::Result;
    auto outcome = protocol::ReadResponse<Result>(link.Exchange(protocol::MakeRequest(call, token)));
    if (const auto* error = std::get_if<protocol::BackendError>(&outcome)) throw std::runtime_error(error->Report());
    return std::get<Result>(std::move(outcome));
  };
  const auto session = post(protocol::LoginCall{protocol::kTitles[1], name, kPassword}, "");
  const auto score = post(protocol::GetStatisticCall{protocol::kScoreStatistic}, session.token);
  return {post(protocol::GetInventoryCall{}, session.token).balances.at(protocol::kIronKeys),
          score.empty() ? 0 : score.front().value};
}

void SignUp(Game& game) {
  game.Tap("Privacy/Accept");
  game.Tap("ToSignUp");
  game.Type("Username", game.name);
  game.Type("Password", kPassword);
  game.Type("Confirmation", kPassword);
  game.Tap("Register");
  game.Tap("FirstTime/OK");
}

// What a player saw at the end of the match.
struct Ending {
  std::string result, redScore, blueScore;
  int reward = 0;
};

Ending SeeTheEnd(Game& game) {
  game.Read("Coins/Amount", kLongestMatch);  // once the reward has been paid
  const int reward = game.ReadNumber("Coins/Amount");
  Ending ending{game.Read("Result"), game.Read("Red team/Score"), game.Read("Blue team/Score"), reward};
  game.Tap("Collect");
  return ending;
}

// Returns the keys that the home screen shows.
int GoHome(Game& game) {
  game.Tap("CrateQuestion/No");
  game.Tap("Board/Home");
  // A new medal may be shown first.
  const Deadline deadline = After(kLongestScreen);
  while (!game.Say("tap GoHome").starts_with("tapped")) {
    if (std::chrono::steady_clock::now() > deadline) throw game.Trouble("the medals kept the way home shut");
    game.Say("tap OK");
    std::this_thread::sleep_for(kRetry);
  }
  game.Read("IronKeys", kLongestScreen);
  return game.ReadNumber("IronKeys");
}

TEST(TwoGames, SignUpMeetInARoomPlayAMatchOverTheServerAndArePaidOnce) {
  const TempFolder folder;
  std::filesystem::create_directories(folder / "server");
  ASSERT_FALSE(WriteAtomically(folder / "server/title_data.json", kTitleChanges));
  ServerProcess server(folder / "server");
  const protocol::ServerAddress& address = server.Address();
  Game ann(address, folder / "ann", "Annie");
  Game bob(address, folder / "bob", "Bobby");

  for (Game* game : {&ann, &bob}) SignUp(*game);
  const Record before[] = {RecordOf(address, ann.name), RecordOf(address, bob.name)};
  ann.GoToRooms();
  ann.Tap("NewRoom");
  ann.Type("CreateRoom/RoomName", "Toy box");
  ann.Tap("Create");
  bob.GoToRooms();
  bob.Tap("RoomLine/Join");
  for (Game* game : {&ann, &bob}) {
    game->Tap("Team");
    game->Tap("Team options/Blue");
    game->Tap("Ready");
  }
  ann.Tap("Start");

  const Ending ends[] = {SeeTheEnd(ann), SeeTheEnd(bob)};
  EXPECT_THAT(ends[0].result, AnyOf(Eq("Victory"), Eq("Defeated"), Eq("Match Draw")));
  EXPECT_EQ(ends[0].result, ends[1].result) << "they are in one team";
  EXPECT_EQ(ends[0].redScore, ends[1].redScore);
  EXPECT_EQ(ends[0].blueScore, ends[1].blueScore);

  Game* const games[] = {&ann, &bob};
  for (int player = 0; player < 2; ++player) {
    const int paid = std::clamp(ends[player].reward, kLeastReward, kMostReward);
    const Record after = RecordOf(address, games[player]->name);
    EXPECT_EQ(after.ironKeys, before[player].ironKeys + paid) << games[player]->name;
    EXPECT_EQ(after.score, before[player].score + paid) << games[player]->name;
  }
  for (Game* game : games) {
    EXPECT_EQ(GoHome(*game), RecordOf(address, game->name).ironKeys) << game->name;
    EXPECT_EQ(game->Stop(), 0) << game->Trouble("it did not end cleanly").what();
  }
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace windup::test
