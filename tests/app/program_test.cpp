#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>

#include "support/folders.h"

namespace windup::test {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

struct Outcome {
  int exitCode = -1;  // -1 when a signal ended it
  std::string output;
};

// Reads what the program prints until it closes its end; a program that hangs is killed after a minute.
std::string ReadAll(int from, pid_t process) {
  std::string output;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  for (char buffer[4096];;) {
    pollfd waiting{from, POLLIN, 0};
    if (std::chrono::steady_clock::now() > giveUp) {
      kill(process, SIGKILL);
      return output + "[still running]";
    }
    if (poll(&waiting, 1, 100) <= 0) continue;
    const ssize_t read = ::read(from, buffer, sizeof buffer);
    if (read <= 0) return output;
    output.append(buffer, read);
  }
}

bool Sets(const std::vector<std::string>& environment, std::string_view name) {
  return std::ranges::any_of(environment, [&](const std::string& line) { return line.starts_with(name); });
}

// The real game, with only these variables in its environment, and the sanitizers' own unless they are given.
Outcome RunGame(const std::filesystem::path& program, std::vector<std::string> options,
                std::vector<std::string> environment) {
  options.insert(options.begin(), program.string());
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    const char* value = std::getenv(name);
    if (value && !Sets(environment, name)) environment.push_back(fmt::format("{}={}", name, value));
  }
  std::vector<char*> arguments, variables;
  for (std::string& option : options) arguments.push_back(option.data());
  for (std::string& variable : environment) variables.push_back(variable.data());
  arguments.push_back(nullptr);
  variables.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
  pid_t process = 0;
  const int error = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), variables.data());
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (error != 0) throw std::system_error(error, std::generic_category(), options[0]);

  Outcome outcome{.output = ReadAll(ends[0], process)};
  close(ends[0]);
  int status = 0;
  waitpid(process, &status, 0);
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  return outcome;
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

}  // namespace
}  // namespace windup::test
