#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace windup::bench {

// Milliseconds since it was made. The processor's times say more than the wall clock while the machine is busy.
class Stopwatch {
 public:
  double Wall() const;
  double Processor() const;  // of all threads
  double OwnThread() const;

  Stopwatch();

 private:
  double wall, processor, ownThread;
};

// What follows "KEY:" in a file of the system such as /proc/cpuinfo.
std::string SystemField(const std::string& file, std::string_view key);
// A size from a process's status: "VmRSS" is what it has in memory now, and "VmHWM" the most that it has had.
double Megabytes(std::string_view field, const std::string& process = "self");

// Runs it in a copy of this process, so that nothing is loaded or warm from an earlier measurement. False if it threw.
bool InOwnProcess(const std::function<void()>& measure);

void DescribeMachine();

}  // namespace windup::bench
