#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace windup::test {

// This process's environment, with these variables set on top.
std::vector<std::string> InheritedEnvironment(const std::vector<std::string>& variables = {});

// A program that the test started, with its output and errors read as one stream of lines as they come, and its input
// on a pipe. It is killed with this object.
class ChildProcess {
 public:
  using Deadline = std::chrono::steady_clock::time_point;

  // Each variable is "NAME=value".
  ChildProcess(std::vector<std::string> arguments, std::vector<std::string> environment);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line that it prints, without its end; none once its output has closed, or at the deadline.
  std::optional<std::string> ReadLine(Deadline deadline);
  void Write(std::string_view text);

  // Sends the signal and waits for the end, and for the rest of its output; past the deadline it kills the program.
  // Returns the exit code, or -1 if a signal ended the program.
  int Stop(int signal, Deadline deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30));

  // All that it has printed so far.
  std::string Output() const;
  std::string LastLines(int count) const;

 private:
  void Listen();

  pid_t process = 0;
  int input = -1;
  int output = -1;
  mutable std::mutex mutex;
  std::condition_variable arrived;
  std::string printed;
  std::size_t linesRead = 0;  // the offset in `printed` of the next line for `ReadLine`
  bool closed = false;
  std::atomic<bool> ended = false;
  std::thread listener;
};

}  // namespace windup::test
