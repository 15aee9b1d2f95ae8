/*
 * Turns lines of text into input events, spread over frames as real input would be. Each call of
 * Service takes in what has arrived, starts at most one waiting line, and pushes one frame of the
 * gesture under way. Commands that touch the game only build a gesture and its answer, and the
 * answer is logged after the last frame is pushed. Commands that just ask something log at once
 * and leave no gesture behind.
 */
#include "app/developer_console.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "core/match/arena_manager.h"
#include "heroes/character.h"
#include "platform/input/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/screen.h"
#include "platform/world/runtime.h"

namespace windup {
namespace {

// Bounds both a single read and the length of a line, without its line break.
constexpr std::size_t kLongestLine = 4096;  // bytes

constexpr std::array<std::pair<std::string_view, Key>, 4> kKeyNames{
    {{"escape", Key::Escape}, {"enter", Key::Enter}, {"space", Key::Space}, {"tab", Key::Tab}}};

// The first word, and the rest without the blank between them.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
  // Only the first blank splits: "name hello world" gives "name" and "hello world". Without a
  // blank the second part is empty.
  const std::size_t blank = text.find(' ');
  if (blank == text.npos) return {text, {}};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

// On one line of the log.
std::string OneLine(std::string text) {
  // The search goes on from the replaced spot, which now holds a backslash, so it cannot find the
  // same break twice.
  for (std::size_t at = 0; (at = text.find('\n', at)) != text.npos;) text.replace(at, 1, "\\n");
  return text;
}

}  // namespace

void DeveloperConsole::Service() {
  if (open) ReadArrived();
  // A line waits until the gesture before it is used up, so the events of two commands never mix.
  if (gesture.empty() && !lines.empty()) {
    Start(lines.front());
    lines.pop_front();
  }
  if (gesture.empty()) return;
  // The frames lie in reverse order, so the last element is the next to play.
  for (InputEvent& event : gesture.back()) Current<Input>().Push(std::move(event));
  gesture.pop_back();
  if (gesture.empty()) Log::Info("console: {}", answer);
}

void DeveloperConsole::ReadArrived() {
  pollfd waiting{input, POLLIN, 0};
  // A timeout of zero makes poll return at once; without this test, read could halt the whole game
  // until someone types.
  if (poll(&waiting, 1, 0) <= 0) return;
  char buffer[kLongestLine];
  const ssize_t size = read(input, buffer, sizeof buffer);
  // A size of zero is the end of input. That and lasting errors stop further reading, but lines
  // already queued are still carried out.
  if (size == 0 || (size < 0 && errno != EINTR && errno != EAGAIN)) open = false;
  if (size <= 0) return;
  partial.append(buffer, size);
  // The erasing stands in the loop's header so that `continue` drops its line too.
  for (std::size_t end; (end = partial.find('\n')) != partial.npos; partial.erase(0, end + 1)) {
    // With the flag set, this line break ends a line whose start was already thrown away, so the
    // remainder is dropped however short it is. The exchange clears the flag for the line after
    // it.
    if (std::exchange(overlong, false) || end > kLongestLine) {
      Log::Info("console: dropped a line longer than {} bytes", kLongestLine);
      continue;
    }
    std::string line = partial.substr(0, end);
    if (line.ends_with('\r')) line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
  }
  // Keeps input without line breaks from piling up. Of a 9000-byte line read in full buffers, the
  // first 4096 bytes are kept, at 8192 everything is cleared and the flag set, and the last 808
  // are dropped at their line break.
  if (partial.size() > kLongestLine) {
    overlong = true;
    partial.clear();
  }
}

void DeveloperConsole::Start(std::string_view line) {
  const auto [command, arguments] = SplitWord(line);
  if (command == "tap") return Tap(arguments);
  if (command == "type") return Type(arguments);
  if (command == "read") return Read(arguments);
  if (command == "key") return Press(arguments);
  if (command == "where") return Locate(arguments);
  if (command == "hero") return DescribeHero();
  Log::Info("console: '{}' is no command; the commands are tap, type, read, key, where and hero",
            OneLine(std::string(command)));
}

void DeveloperConsole::StartGesture(Gesture frames, std::string finished) {
  // Reversed so that Service can take each next frame cheaply from the end.
  std::ranges::reverse(frames);
  gesture = std::move(frames);
  answer = std::move(finished);
}

void DeveloperConsole::Tap(std::string_view control) {
  const Reached reached = Reach(control);
  if (!reached.control) return Log::Info("console: cannot tap '{}': it {}", control, reached.trouble);
  StartGesture(TapAt(CentreOf(*reached.control)), fmt::format("tapped {}", control));
}

void DeveloperConsole::Type(std::string_view arguments) {
  // Only the field is required: the text keeps its own blanks and may be empty.
  const auto [field, text] = SplitWord(arguments);
  if (field.empty()) return Log::Info("console: type takes a field and a text");
  const Reached reached = Reach(field);
  if (!reached.control) return Log::Info("console: cannot type into '{}': it {}", field, reached.trouble);
  if (!reached.control->Get<InputField>()) return Log::Info("console: '{}' is no field", field);
  StartGesture(TypeInto(*reached.control, text), fmt::format("typed into {}", field));
}

void DeveloperConsole::Read(std::string_view path) {
  // Several objects may match the path; the first one answers.
  const std::vector<Object*> shown = ShownObjects(path);
  if (shown.empty()) return Log::Info("console: nothing named '{}' is shown", path);
  Log::Info("console: {} reads '{}'", path, OneLine(ShownText(*shown.front())));
}

// From the top left, as a page or a window counts, so that a script can touch it there itself.
void DeveloperConsole::Locate(std::string_view control) {
  const Reached reached = Reach(control);
  if (!reached.control) return Log::Info("console: cannot find '{}': it {}", control, reached.trouble);
  // Dividing by the screen's size gives fractions counted from the bottom, hence the flip below: a
  // centre at 0.25 is reported as 0.75.
  const Vec2 centre = CentreOf(*reached.control) / Current<Screen>().Size();
  Log::Info("console: {} is at {:.4f} {:.4f}", control, centre.x, 1 - centre.y);
}

// The player's own hero in the world's space, so that a script can tell that its touches walked and turned it.
void DeveloperConsole::DescribeHero() {
  const Character* hero = ArenaManager::instan ? ArenaManager::instan->playerCharacter.Get() : nullptr;
  if (!hero) return Log::Info("console: no hero of this player is in a match");
  const Vec3 at = hero->object->Position();
  const Vec3 look = EulerAngles(hero->camFPSPos->Rotation());
  Log::Info("console: hero is at {:.2f} {:.2f} {:.2f}, looking {:.1f} {:.1f}", at.x, at.y, at.z, look.y, look.x);
}

void DeveloperConsole::Press(std::string_view name) {
  const auto* known = std::ranges::find(kKeyNames, name, &std::pair<std::string_view, Key>::first);
  if (known == kKeyNames.end()) return Log::Info("console: '{}' is no key; try escape, enter, space or tab", name);
  // Pressing and letting go are two separate frames, so the game gets a step in which the key is
  // down.
  StartGesture({{KeyEvent{known->second, true}}, {KeyEvent{known->second, false}}}, fmt::format("pressed {}", name));
}

}  // namespace windup
