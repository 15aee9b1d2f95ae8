/*
 * Sends a line to the current runtime's log, which counts errors, prints from its chosen level up
 * and keeps the latest lines for searching; with no runtime the line is only printed.
 */
#include "platform/world/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>

#include "platform/world/runtime.h"

namespace windup {
namespace {

constexpr std::size_t kLinesKept = 256;

void Print(Log::Level level, const std::string& name, const std::string& text) {
  static spdlog::logger console = [] {
    spdlog::logger logger("windup", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger.set_pattern("%T %^%l%$ %v");
    return logger;
  }();
  // The text goes in as an argument, so braces in it are not read as a format.
  console.log(level == Log::Level::Error ? spdlog::level::err : spdlog::level::info,
              name.empty() ? text : fmt::format("[{}] {}", name, text));
}

}  // namespace

bool Log::Mentions(std::string_view text) const {
  return std::ranges::any_of(recent, [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

void Log::Write(Level level, std::string text) {
  if (Runtime::HasCurrent()) {
    Runtime::Current().log.Append(level, std::move(text));
  } else {
    Print(level, "", text);
  }
}

void Log::Append(Level level, std::string text) {
  if (level == Level::Error) ++errorCount;
  // Must come before the move below empties the text. A threshold of None lies above Error and so
  // silences printing, but counting and keeping go on.
  if (level >= printFrom) Print(level, name, text);
  if (recent.size() == kLinesKept) recent.pop_front();
  recent.push_back({level, std::move(text)});
}

}  // namespace windup
