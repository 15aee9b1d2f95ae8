/*
 * Supplies the clocks, the kernel's figures and the isolation on which the measurements rest. A
 * Stopwatch takes three readings when it is made, and each getter subtracts one of them from a new
 * reading, so it can be read repeatedly while it runs. Megabytes parses what SystemField finds
 * under /proc, and InOwnProcess turns a forked child's exit status into a bool.
 */
#include "bench/machine.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "bench/report.h"
#include "platform/render/offscreen.h"

namespace windup::bench {
namespace {

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

Stopwatch::Stopwatch()
    : wall(Milliseconds(CLOCK_MONOTONIC)),
      processor(Milliseconds(CLOCK_PROCESS_CPUTIME_ID)),
      ownThread(Milliseconds(CLOCK_THREAD_CPUTIME_ID)) {}

double Stopwatch::Wall() const { return Milliseconds(CLOCK_MONOTONIC) - wall; }
double Stopwatch::Processor() const { return Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processor; }
double Stopwatch::OwnThread() const { return Milliseconds(CLOCK_THREAD_CPUTIME_ID) - ownThread; }

std::string SystemField(const std::string& file, std::string_view key) {
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    // The search for the value starts behind the key: "VmRSS:   2048 kB" gives "2048 kB".
    if (line.starts_with(key)) return line.substr(line.find_first_not_of(" \t:", key.size()));
  }
  return "unknown";
}

double Megabytes(std::string_view field, const std::string& process) {
  // stod stops at the unit, so "2048 kB" becomes 2. A missing field arrives as "unknown", on which
  // stod throws.
  return std::stod(SystemField(fmt::format("/proc/{}/status", process), field)) / 1024;
}

bool InOwnProcess(const std::function<void()>& measure) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      measure();
      // _Exit flushes no streams, so whatever the measurement prints must be flushed by then, as
      // the report's Print does.
      std::_Exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
      fmt::print(stderr, "windup-bench: {}\n", error.what());
      std::_Exit(EXIT_FAILURE);
    }
  }
  int status = 0;
  // A child killed by a signal also has a status other than 0, and a failed fork gives -1, so both
  // count as failures.
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

void DescribeMachine() {
  // Comes first because glGetString needs a current GL context.
  Offscreen::Get();
  double load = 0;
  getloadavg(&load, 1);
  Heading(fmt::format("{}, {} cores, {}; load average {:.1f}", SystemField("/proc/cpuinfo", "model name"),
                      std::thread::hardware_concurrency(), reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                      load));
}

}  // namespace windup::bench
