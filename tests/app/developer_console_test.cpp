#include <fcntl.h>
#include <unistd.h>

#include "app/developer_console.h"
#include "support/home_test.h"

namespace windup::test {
namespace {

// Lines written to a game's console, as a script would write them to its standard input.
class DeveloperConsoleTest : public HomeTest {
 protected:
  DeveloperConsoleTest() {
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
    ann.runtime.Install<DeveloperConsole>(ends[0]);
  }
  ~DeveloperConsoleTest() override {
    close(ends[0]);
    if (ends[1] >= 0) close(ends[1]);
  }

  void Write(std::string_view text) { ASSERT_EQ(write(ends[1], text.data(), text.size()), std::ssize(text)); }

  // Whether the console has said so.
  bool Answered(const std::string& answer) const { return ann.runtime.log.Mentions("console: " + answer); }

  Visitor& ann = Arrive("Annie");
  int ends[2] = {-1, -1};
};

TEST_F(DeveloperConsoleTest, RefusesWhatItCannotDoAndThenDoesWhatItCan) {
  const std::pair<std::string, std::string> refusals[] = {
      {"fly to the moon", "'fly' is no command; the commands are tap, type, read, key and where"},
      {"where Nowhere", "cannot find 'Nowhere': it is missing or hidden"},
      {"tap Nowhere", "cannot tap 'Nowhere': it is missing or hidden"},
      {"type Friends Hello", "'Friends' is no field"},
      {"type", "type takes a field and a text"},
      {"key f1", "'f1' is no key"},
      {"read Nowhere", "nothing named 'Nowhere' is shown"},
      {std::string(5000, 'x'), "dropped a line longer than 4096 bytes"},
  };
  for (const auto& [line, answer] : refusals) Write(line + "\n");
  Write("read IronKeys\r\ntap Friends\n");
  game.Run(2);

  for (const auto& [line, answer] : refusals) EXPECT_TRUE(Answered(answer)) << line.substr(0, 40);
  EXPECT_FALSE(ann.runtime.log.Mentions("'xxx")) << "the rest of the long line is dropped too";
  EXPECT_TRUE(Answered("IronKeys reads '500'"));
  EXPECT_TRUE(Answered("tapped Friends"));
  EXPECT_TRUE(ann.hands.CanPress("NewRoom"));
}

TEST_F(DeveloperConsoleTest, TypesAndPressesKeysUpToTheEndOfItsInput) {
  Write("tap Friends\ntap NewRoom\ntype CreateRoom/RoomName Toy box\nkey enter\n");
  close(std::exchange(ends[1], -1));
  game.Run(2);
  EXPECT_TRUE(Answered("typed into CreateRoom/RoomName"));
  EXPECT_TRUE(Answered("pressed enter"));
  EXPECT_EQ(ann.hands.Read("PlayerCount"), "1/5");
}

TEST_F(DeveloperConsoleTest, SaysWhereAControlIsSoThatAScriptsOwnTapThereHitsIt) {
  Write("where Friends\n");
  game.Run(1);
  Vec2 point{-1};
  for (const Log::Line& line : ann.runtime.log.RecentLines()) {
    std::sscanf(line.text.c_str(), "console: Friends is at %f %f", &point.x, &point.y);
  }
  ASSERT_GE(point.x, 0) << "no answer";
  EXPECT_FALSE(ann.hands.CanPress("NewRoom"));

  // A finger of its own, where the window's top left is (0, 0) and its bottom right (1, 1).
  for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
    ann.runtime.Get<Input>().Push(PointerEvent{0, phase, {point.x, 1 - point.y}});
    game.Run(0.1f);
  }
  EXPECT_TRUE(ann.hands.CanPress("NewRoom"));
}

}  // namespace
}  // namespace windup::test
