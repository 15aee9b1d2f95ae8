/*
 * Runs another program with its input and both its output streams on pipes. The constructor spawns
 * it and starts a thread in Listen, which appends what arrives to `printed`; ReadLine, Output and
 * LastLines read that text under the same mutex. Stop ends and reaps the program, then waits for
 * the listener to finish.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace windup::test {
namespace {

// The pointers lead into `texts`, which must stay alive and unchanged while they are used; the
// null at the end is how the spawned program's lists are terminated.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::vector<std::string> InheritedEnvironment(const std::vector<std::string>& variables) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view line = *variable;
    // The name keeps its "=", so that setting "HOME=/b" replaces "HOME=/a" but leaves "HOMEPAGE=x"
    // alone.
    const std::string_view name = line.substr(0, line.find('=') + 1);
    const bool replaced = std::ranges::any_of(variables, [&](const std::string& set) { return set.starts_with(name); });
    if (!replaced) environment.emplace_back(line);
  }
  environment.insert(environment.end(), variables.begin(), variables.end());
  return environment;
}

ChildProcess::ChildProcess(std::vector<std::string> arguments, std::vector<std::string> environment) {
  // A program that has ended makes writing to it fail, instead of ending the test.
  std::signal(SIGPIPE, SIG_IGN);
  int toChild[2], fromChild[2];
  // Close-on-exec keeps the parent's ends out of the child; the copies that dup2 makes do not
  // carry the flag and stay open there.
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], stream);
  const int error = posix_spawn(&process, arguments[0].c_str(), &actions, nullptr, Pointers(arguments).data(),
                                Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  close(toChild[0]);
  // While the parent held this write end, the listener could never read an end of file.
  close(fromChild[1]);
  input = toChild[1];
  output = fromChild[0];
  // posix_spawn returns its error instead of setting errno. No destructor runs after a throwing
  // constructor, so the pipes are closed here, before any thread exists.
  if (error != 0) {
    process = 0;
    close(input);
    close(output);
    throw std::system_error(error, std::generic_category(), arguments[0]);
  }
  listener = std::thread([this] { Listen(); });
}

ChildProcess::~ChildProcess() {
  if (process != 0) Stop(SIGKILL);
  // The listener polls `output`, so it has to finish before the descriptors are closed.
  listener.join();
  close(input);
  close(output);
}

// Until the output closes, or the program has ended and what it left has been read: a program that it started may
// hold the pipe open.
void ChildProcess::Listen() {
  constexpr int kPollMilliseconds = 50;
  char buffer[4096];
  for (;;) {
    pollfd waiting{output, POLLIN, 0};
    const int ready = poll(&waiting, 1, kPollMilliseconds);
    if (ready < 0 && errno == EINTR) continue;
    // The timeout is what lets the loop notice `ended` when no end of file comes; while poll still
    // finds text, reading goes on.
    if (ready == 0 && ended) break;
    if (ready == 0) continue;
    const ssize_t size = read(output, buffer, sizeof buffer);
    if (size < 0 && errno == EINTR) continue;
    if (size <= 0) break;
    const std::scoped_lock lock(mutex);
    printed.append(buffer, size);
    arrived.notify_all();
  }
  const std::scoped_lock lock(mutex);
  closed = true;
  arrived.notify_all();
}

// `linesRead` is the offset just past the last line returned. From "ab\ncd" the first call returns
// "ab" and moves it to 3; "cd" has no newline yet, so the next call waits, and returns nothing at
// the deadline or once the output has closed.
std::optional<std::string> ChildProcess::ReadLine(Deadline deadline) {
  std::unique_lock lock(mutex);
  const auto lineEnd = [&] { return printed.find('\n', linesRead); };
  arrived.wait_until(lock, deadline, [&] { return closed || lineEnd() != printed.npos; });
  const std::size_t end = lineEnd();
  if (end == printed.npos) return std::nullopt;
  std::string line = printed.substr(linesRead, end - linesRead);
  linesRead = end + 1;
  return line;
}

void ChildProcess::Write(std::string_view text) {
  while (!text.empty()) {
    const ssize_t size = write(input, text.data(), text.size());
    if (size < 0 && errno == EINTR) continue;
    if (size < 0) throw std::system_error(errno, std::generic_category(), "writing to a child process");
    // A pipe may take only part of the text, so the rest goes round again.
    text.remove_prefix(size);
  }
}

int ChildProcess::Stop(int signal, Deadline deadline) {
  constexpr auto kPatience = std::chrono::milliseconds(20);
  if (process == 0) throw std::logic_error("The process has been stopped already");
  // Signal 0 delivers nothing, so Stop(0) just waits for the program to end by itself, until the
  // deadline brings SIGKILL.
  kill(process, signal);
  int status = 0;
  while (waitpid(process, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(process, SIGKILL);
      waitpid(process, &status, 0);
      break;
    }
    std::this_thread::sleep_for(kPatience);
  }
  // Marks the process as reaped: its number may be reused, and kill with 0 would signal the tests'
  // own process group.
  process = 0;
  // Must be set before the wait below, which could otherwise last as long as some grandchild holds
  // the pipe open.
  ended = true;
  std::unique_lock lock(mutex);
  arrived.wait(lock, [&] { return closed; });
  // A program ended by a signal has no exit status and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ChildProcess::Output() const {
  const std::scoped_lock lock(mutex);
  return printed;
}

std::string ChildProcess::LastLines(int count) const {
  const std::scoped_lock lock(mutex);
  std::size_t start = printed.size();
  // One round more than `count`, since the first finds the newline that ends the text. For
  // "a\nb\nc\n" and a count of 1, `start` goes from 6 to 5 to 3, and "c\n" is returned.
  for (int line = 0; line <= count && start > 0; ++line) {
    start = printed.rfind('\n', start - 1);
    if (start == printed.npos) return printed;
  }
  return printed.substr(start + 1);
}

}  // namespace windup::test
