#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/parts.h"
#include "bench/report.h"
#include "core/scene_ids.h"
#include "heroes/hero_id.h"

// The browser's client, measured in headless Chromium by the script beside this file, which prints its figures as one
// line of JSON.
namespace windup::bench {
namespace {

constexpr int kCannotRun = 77;           // the script's exit where this machine lacks what it needs
constexpr int kNoProgram = 127;          // the exit of a child that could not start node
constexpr double kMostFrameTimes = 1.5;  // the browser's over the desktop's
constexpr int kMostTabMegabytes = 300;
constexpr int kLongestColdVisit = 3000;  // milliseconds
constexpr int kLongestWarmVisit = 1500;
constexpr double kMostBytesToSignIn = 12e6;
constexpr double kMostBytesToMatch = 20e6;
constexpr int kMostDown = 6000;  // bytes a second
constexpr int kMostUp = 2000;
constexpr double kMegabyte = 1e6;
// The slowest map, through the eyes of the hero that the desktop's fight on it has.
constexpr int kFightSlot = 7;
constexpr HeroId kFightHero = kPyro;

struct Finished {
  int code;
  std::string output;
};

// Runs node on the script with these words, and reads what it prints. Its errors go where ours do.
Finished RunScript(std::vector<std::string> words) {
  words.insert(words.begin(), {"node", WINDUP_BENCH_BROWSER_SCRIPT});
  int ends[2];
  pid_t child = -1;
  if (pipe2(ends, O_CLOEXEC) != 0 || (child = fork()) < 0) throw std::runtime_error("cannot start node");
  if (child == 0) {
    dup2(ends[1], STDOUT_FILENO);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    std::_Exit(kNoProgram);
  }
  close(ends[1]);
  Finished finished{-1, {}};
  char chunk[4096];
  for (ssize_t size; (size = read(ends[0], chunk, sizeof chunk)) > 0;) {
    finished.output.append(chunk, static_cast<std::size_t>(size));
  }
  close(ends[0]);
  int status = 0;
  if (waitpid(child, &status, 0) == child && WIFEXITED(status)) finished.code = WEXITSTATUS(status);
  return finished;
}

// The figures of that part, or nothing if it cannot run here, which it then says in a line.
std::optional<nlohmann::json> Measure(const std::string& part, const std::vector<std::string>& details = {}) {
  const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::vector<std::string> words = {build, part};
  words.insert(words.end(), details.begin(), details.end());
  const Finished finished = RunScript(words);
  std::string lastLine = finished.output.substr(0, finished.output.find_last_not_of('\n') + 1);
  lastLine.erase(0, lastLine.find_last_of('\n') + 1);
  if (finished.code == kNoProgram) Heading("  Skipped: there is no node.");
  if (finished.code == kCannotRun) Heading(fmt::format("  Skipped: {}.", lastLine.substr(lastLine.find(' ') + 1)));
  if (finished.code == kNoProgram || finished.code == kCannotRun) return std::nullopt;
  if (finished.code != 0) throw std::runtime_error(fmt::format("the browser's {} did not finish", part));
  return nlohmann::json::parse(lastLine);
}

double FrameMilliseconds(const nlohmann::json& fight) { return 1000 / fight["framesPerSecond"].get<double>(); }

void ReportFight(std::string_view name, const nlohmann::json& fight) {
  Figure(fmt::format("{}: average", name), fight["framesPerSecond"], "frames/s");
  Figure("  longest frame", fight["longest"], "ms");
  Figure("  most triangles", fight["triangles"], "");
}

}  // namespace

void MeasureBrowserFight() {
  Heading(fmt::format("A fight in scene {} as the {}, in the real programs at 1280 x 720, looking on from the spawn",
                      SceneName(kFirstMatchScene + kFightSlot), kHeroNamesById[kFightHero]));
  const auto fight = Measure("fight", {std::to_string(kFightSlot), std::string(kHeroNamesById[kFightHero])});
  if (!fight) return;
  ReportFight("the desktop's game", (*fight)["desktop"]);
  ReportFight("the browser's", (*fight)["browser"]);
  AtMost("the browser's frame time over the desktop's",
         FrameMilliseconds((*fight)["browser"]) / FrameMilliseconds((*fight)["desktop"]), kMostFrameTimes, "times");
  AtMost("the tab's most memory (its renderer's)", (*fight)["tabMegabytes"], kMostTabMegabytes, "MB");
  Figure("  Chromium's GPU process", (*fight)["gpuMegabytes"], "MB");
}

void MeasureBrowserVisits() {
  Heading("The browser on loopback, from opening the page");
  const auto visits = Measure("visits");
  if (!visits) return;
  const nlohmann::json& empty = (*visits)["emptyCache"];
  const nlohmann::json& full = (*visits)["fullCache"];
  AtMost("to the login form, with an empty cache", empty["milliseconds"], kLongestColdVisit, "ms");
  AtMost("  bytes down", empty["bytes"].get<double>() / kMegabyte, kMostBytesToSignIn / kMegabyte, "MB");
  AtMost("to the login form, with a full cache", full["milliseconds"], kLongestWarmVisit, "ms");
  Figure("  bytes down", full["bytes"].get<double>() / kMegabyte, "MB");
  AtMost("to a new account's first match: bytes down", (*visits)["firstMatchBytes"].get<double>() / kMegabyte,
         kMostBytesToMatch / kMegabyte, "MB");
}

void MeasureBrowserRoom() {
  Heading("A phone's browser in a match of a friends' room with a desktop player, with packet headers");
  const auto room = Measure("room");
  if (!room) return;
  AtMost("down", (*room)["down"], kMostDown, "bytes/s");
  AtMost("up", (*room)["up"], kMostUp, "bytes/s");
  Figure("the ping shown on the phone", (*room)["phonePing"], "ms");
  Figure("  on the desktop", (*room)["desktopPing"], "ms");
  Figure("  the phone's frame rate", (*room)["phoneFrameRate"], "frames/s");
}

}  // namespace windup::bench
