/*
 * Drives the developer console through a pipe, as a script would, and checks both its answers in
 * the game's log and their effect on the screen or the match. Each test writes its lines first and
 * then runs the game, before it looks for the answers. Positions are parsed back out of the log
 * text and compared with what the game itself does there.
 */
#include <fcntl.h>
#include <unistd.h>

#include "app/developer_console.h"
#include "support/home_test.h"
#include "support/match_test.h"

namespace windup::test {
namespace {

// A pipe into a game's console, as a script writes lines to its standard input.
class ConsolePipe {
 public:
  explicit ConsolePipe(Runtime& runtime) {
    // Close-on-exec keeps a child process from inheriting the write end, which would hold the
    // input open after CloseInput.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
    runtime.Install<DeveloperConsole>(ends[0]);
  }
  // A copy would close the same descriptors a second time.
  ConsolePipe(const ConsolePipe&) = delete;
  ConsolePipe& operator=(const ConsolePipe&) = delete;
  ~ConsolePipe() {
    close(ends[0]);
    CloseInput();
  }

  // Nothing reads until the game runs, so what a test writes beforehand has to fit into the pipe's
  // buffer, or this call blocks.
  void Write(std::string_view text) { ASSERT_EQ(write(ends[1], text.data(), text.size()), std::ssize(text)); }
  void CloseInput() {
    // Leaves -1 behind, so the destructor does not close the end again after a test has done so.
    if (ends[1] >= 0) close(std::exchange(ends[1], -1));
  }

 private:
  int ends[2] = {-1, -1};
};

class DeveloperConsoleTest : public HomeTest {
 protected:
  void Write(std::string_view text) { console.Write(text); }

  // Whether the console has said so.
  bool Answered(const std::string& answer) const { return ann.runtime.log.Mentions("console: " + answer); }

  // Declared before the pipe, whose initializer needs this runtime.
  Visitor& ann = Arrive("Annie");
  ConsolePipe console{ann.runtime};
};

TEST_F(DeveloperConsoleTest, RefusesWhatItCannotDoAndThenDoesWhatItCan) {
  const std::pair<std::string, std::string> refusals[] = {
      {"fly to the moon", "'fly' is no command; the commands are tap, type, read, key, where and hero"},
      {"hero", "no hero of this player is in a match"},
      {"where Nowhere", "cannot find 'Nowhere': it is missing or hidden"},
      {"tap Nowhere", "cannot tap 'Nowhere': it is missing or hidden"},
      {"type Friends Hello", "'Friends' is no field"},
      {"type", "type takes a field and a text"},
      {"key f1", "'f1' is no key"},
      {"read Nowhere", "nothing named 'Nowhere' is shown"},
      {std::string(5000, 'x'), "dropped a line longer than 4096 bytes"},
  };
  // Everything is written before the game runs, so a refusal that stopped the reading would leave
  // the later answers missing.
  for (const auto& [line, answer] : refusals) Write(line + "\n");
  // The first line ends as on Windows: the carriage return must not become part of the name.
  Write("read IronKeys\r\ntap Friends\n");
  game.Run(2);

  for (const auto& [line, answer] : refusals) EXPECT_TRUE(Answered(answer)) << line.substr(0, 40);
  // Of the 5000 characters 904 lie beyond the limit; taken as a command of their own, they would
  // be quoted in a refusal.
  EXPECT_FALSE(ann.runtime.log.Mentions("'xxx")) << "the rest of the long line is dropped too";
  EXPECT_TRUE(Answered("IronKeys reads '500'"));
  EXPECT_TRUE(Answered("tapped Friends"));
  // Shows that the tap took effect and was not merely reported.
  EXPECT_TRUE(ann.hands.CanPress("NewRoom"));
}

TEST_F(DeveloperConsoleTest, TypesAndPressesKeysUpToTheEndOfItsInput) {
  Write("tap Friends\ntap NewRoom\ntype CreateRoom/RoomName Toy box\nkey enter\n");
  // The input ends before the game has run, yet the lines already in the pipe must still be
  // obeyed.
  console.CloseInput();
  game.Run(2);
  EXPECT_TRUE(Answered("typed into CreateRoom/RoomName"));
  EXPECT_TRUE(Answered("pressed enter"));
  EXPECT_EQ(ann.hands.Read("PlayerCount"), "1/5");
}

TEST_F(DeveloperConsoleTest, SaysWhereAControlIsSoThatAScriptsOwnTapThereHitsIt) {
  Write("where Friends\n");
  game.Run(1);
  // sscanf leaves the point alone on lines that do not match, so a negative x afterwards means
  // that no answer came.
  Vec2 point{-1};
  for (const Log::Line& line : ann.runtime.log.RecentLines()) {
    std::sscanf(line.text.c_str(), "console: Friends is at %f %f", &point.x, &point.y);
  }
  ASSERT_GE(point.x, 0) << "no answer";
  // Asking where the control is must not press it.
  EXPECT_FALSE(ann.hands.CanPress("NewRoom"));

  // A finger of its own, where the window's top left is (0, 0) and its bottom right (1, 1).
  for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
    // The answer counts y from the top and the event from the bottom, so 0.25 is pushed as 0.75.
    // The run after each phase lets the game see Down before Up.
    ann.runtime.Get<Input>().Push(PointerEvent{0, phase, {point.x, 1 - point.y}});
    game.Run(0.1f);
  }
  EXPECT_TRUE(ann.hands.CanPress("NewRoom"));
}

class DeveloperConsoleInAMatch : public MatchTest {};

TEST_F(DeveloperConsoleInAMatch, SaysWhereTheOwnHeroIsAndWhereItLooks) {
  Fight({{kScout, kRedTeam}, {kHeavy, kBlueTeam}});
  const Lane lane = FindOpenLane(4);
  Place(0, lane.start);
  // Aims 10 along the lane and 6 up, so that yaw and pitch can be checked separately.
  AimAt(0, lane.start + lane.direction * 10.f + Vec3(0, 6, 0));
  ConsolePipe console(game[0].runtime);
  console.Write("hero\n");
  game.Run(0.1f);

  // Far from any expected value, so a missing answer fails the checks below.
  Vec3 at{-1000};
  Vec2 look{-1000};
  for (const Log::Line& line : game[0].runtime.log.RecentLines()) {
    std::sscanf(line.text.c_str(), "console: hero is at %f %f %f, looking %f %f", &at.x, &at.y, &at.z, &look.x,
                &look.y);
  }
  const Character& hero = As(0);
  EXPECT_LT(glm::distance(at, hero.object->Position()), 0.05f) << "it says where the hero stands now";
  EXPECT_LT(glm::distance(Vec2(at.x, at.z), Vec2(lane.start.x, lane.start.z)), 0.5f);
  const Vec3 facing = EulerAngles(LookRotation(lane.direction));
  // The difference is taken around the circle: 359 and 1 degrees are 2 apart, not 358.
  EXPECT_NEAR(DeltaAngle(look.x, facing.y), 0, 1) << "the yaw of the look";
  EXPECT_LT(look.y, -5) << "looking up is a negative pitch";
}

}  // namespace
}  // namespace windup::test
