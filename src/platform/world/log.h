#pragma once

#include <fmt/format.h>

#include <deque>
#include <exception>
#include <string>
#include <utility>

namespace windup {

// One client's log. `Log::Info` and `Log::Error` write to the current runtime's, or straight to the console outside
// one.
class Log {
 public:
  enum class Level { Info, Error, None };
  struct Line {
    Level level;
    std::string text;
  };

  Log(std::string name, Level printFrom) : name(std::move(name)), printFrom(printFrom) {}

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  int ErrorCount() const { return errorCount; }
  const std::deque<Line>& RecentLines() const { return recent; }
  // Whether one of the recent lines holds the text.
  bool Mentions(std::string_view text) const;

 private:
  static void Write(Level level, std::string text);
  void Append(Level level, std::string text);

  std::string name;
  Level printFrom;
  std::deque<Line> recent;
  int errorCount = 0;
};

// Runs game code. An exception becomes a logged error, so that one faulty hook does not end the game.
template <class Action>
void Guarded(const char* where, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Log::Error("{}: {}", where, error.what());
  }
}

}  // namespace windup
