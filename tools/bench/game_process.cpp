/*
 * Runs the game's program as a child process and reads what it prints through a pipe. The
 * constructor forks, the child turns into the game in Become, and the parent keeps the read end as
 * a stream. Await consumes that stream, so successive waits must follow the order in which the
 * game prints. The meters ask the kernel about the child by its process id, which stays reserved
 * until the destructor reaps it.
 */
#include "bench/game_process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "bench/machine.h"

namespace windup::bench {
namespace {

constexpr unsigned kLongestLife = 90;  // seconds

[[noreturn]] void Become(std::vector<std::string> command, int output) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  setenv("SDL_VIDEODRIVER", "offscreen", true);
  setenv("ALSOFT_DRIVERS", "null", true);
  // The copies that dup2 makes lack the close-on-exec flag, so they outlive execv while the pipe's
  // own two ends close.
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(output, stream);
  // A pending alarm survives execv, so SIGALRM ends a game that hangs, and the reader then meets
  // the end of the log.
  alarm(kLongestLife);
  execv(arguments[0], arguments.data());
  // Reached only if execv fails. _Exit leaves alone the exit handlers and unflushed buffers
  // inherited from the parent.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

GameProcess::GameProcess(std::vector<std::string> options) {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("windup");
  options.insert(options.begin(), {program, "--developer", "--size=1280x720", "--data-dir", dataFolder.Path()});
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0 || (process = fork()) < 0) throw std::runtime_error("cannot start the game");
  if (process == 0) Become(std::move(options), ends[1]);
  // While the parent held a write end of its own, reading would never reach the end of the file.
  close(ends[1]);
  log = fdopen(ends[0], "r");
}

GameProcess::~GameProcess() {
  // Draining the log before the wait keeps a game that still prints on its way out from blocking
  // on a full pipe.
  kill(process, SIGTERM);
  while (std::fgetc(log) != EOF) continue;
  waitpid(process, nullptr, 0);
  std::fclose(log);
}

std::string GameProcess::Await(std::string_view words) {
  std::string line;
  for (char text[1024]; std::fgets(text, sizeof text, log);) {
    line = text;
    if (line.find(words) != line.npos) return line;
  }
  throw std::runtime_error(fmt::format("the game ended before it said '{}'; its last words: {}", words, line));
}

double GameProcess::PeakMegabytes() const { return Megabytes("VmHWM", std::to_string(process)); }

double GameProcess::ProcessorSeconds() const {
  clockid_t clock{};
  timespec time{};
  clock_getcpuclockid(process, &clock);
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace windup::bench
