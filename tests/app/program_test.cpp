#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "support/child_process.h"
#include "support/folders.h"

namespace windup::test {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

struct Outcome {
  int exitCode = -1;  // -1 when a signal ended it
  std::string output;
};

bool Sets(const std::vector<std::string>& environment, std::string_view name) {
  return std::ranges::any_of(environment, [&](const std::string& line) { return line.starts_with(name); });
}

// The real game, with only these variables in its environment, and the sanitizers' own unless they are given. A
// program that hangs is killed after a minute.
Outcome RunGame(const std::filesystem::path& program, std::vector<std::string> options,
                std::vector<std::string> environment) {
  options.insert(options.begin(), program.string());
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    const char* value = std::getenv(name);
    if (value && !Sets(environment, name)) environment.push_back(fmt::format("{}={}", name, value));
  }
  ChildProcess game(std::move(options), std::move(environment));
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (game.ReadLine(giveUp)) continue;
  const int exitCode = game.Stop(0, giveUp);
  const bool hung = std::chrono::steady_clock::now() > giveUp;
  return {.exitCode = exitCode, .output = game.Output() + (hung ? "[still running]" : "")};
}

class ProgramTest : public testing::Test {
 protected:
  Outcome Run(std::vector<std::string> options, std::vector<std::string> environment,
              const std::filesystem::path& program = BuildFolder() / "windup") {
    options.push_back("--data-dir=" + (folder / "data").string());
    environment.push_back("HOME=" + folder.Path().string());
    return RunGame(program, std::move(options), std::move(environment));
  }

  // One line that names the game and says what went wrong, and a failure.
  static void ExpectComplaint(const Outcome& outcome, const std::string& cause) {
    EXPECT_EQ(outcome.exitCode, EXIT_FAILURE) << outcome.output;
    EXPECT_THAT(outcome.output, MatchesRegex("windup: [^\n]+\n"));
    EXPECT_THAT(outcome.output, HasSubstr(cause));
  }

  TempFolder folder;
};

TEST_F(ProgramTest, HelpsAndRefusesABadOptionInOneLine) {
  const Outcome help = Run({"--help"}, {});
  EXPECT_EQ(help.exitCode, EXIT_SUCCESS);
  for (const char* option : {"--data-dir DIR", "--size WxH", "--touch", "--seed N"})
    EXPECT_THAT(help.output, HasSubstr(option));

  ExpectComplaint(Run({"--size", "800"}, {}), "--size takes WIDTHxHEIGHT");
  ExpectComplaint(Run({"--colour=red"}, {}), "--colour");
}

TEST_F(ProgramTest, SaysSoWhenItCanDrawNothing) {
  ExpectComplaint(Run({}, {}), "there is no display");
  // The driver that refuses the context leaks a little, from a library that it has unloaded by the end.
  ExpectComplaint(
      Run({}, {"SDL_VIDEODRIVER=offscreen", "MESA_GLES_VERSION_OVERRIDE=2.0", "ASAN_OPTIONS=detect_leaks=0"}),
      "there is no OpenGL ES 3.0 context");
}

TEST_F(ProgramTest, SaysSoWhenItsBundlesAreMissing) {
  const std::filesystem::path lonely = folder / "windup";
  std::filesystem::copy_file(BuildFolder() / "windup", lonely);
  ExpectComplaint(Run({}, {"SDL_VIDEODRIVER=offscreen"}, lonely), "the game's bundles are missing");
}

TEST_F(ProgramTest, RefusesADataFolderThatIsAFile) {
  const std::filesystem::path file = folder / "data";  // where `Run` points the game
  std::ofstream(file) << "not a folder";
  for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"--match", "0"}}) {
    ExpectComplaint(Run(options, {"SDL_VIDEODRIVER=offscreen"}), "--data-dir names a file, not a folder");
  }
  std::ifstream kept(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a folder");
}

}  // namespace
}  // namespace windup::test
