#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/ui/reach.h"
#include "platform/world/system.h"

namespace windup {

// Lines from a pipe or a terminal that work the game as a player's hands would, so that a script can play the real
// program. The game opens it on standard input under --developer alone. A control is named as `Reach` names it.
//
//   tap CONTROL        taps it
//   type FIELD TEXT    types TEXT over what the field holds
//   read PATH          says the texts shown on and below it
//   key NAME           presses and lets go of escape, enter, space or tab
//   where CONTROL      says where its centre is, as fractions of the window's width and height from the top left
//   hero               says where the player's own hero is in a match, and its look's yaw and pitch in degrees
//
// Each line gets one line of the log, "console: ...", once it has been carried out or refused. Lines wait their turn.
class DeveloperConsole : public System {
 public:
  // Reads the descriptor without blocking; it is not closed here.
  explicit DeveloperConsole(int input) : input(input) {}

  void Service() override;

 private:
  void ReadArrived();
  void Start(std::string_view line);
  void StartGesture(Gesture gesture, std::string answer);
  void Tap(std::string_view control);
  void Type(std::string_view arguments);
  void Read(std::string_view path);
  void Press(std::string_view name);
  void Locate(std::string_view control);
  void DescribeHero();

  int input;
  bool open = true;
  std::string partial;    // the start of a line
  bool overlong = false;  // the rest of a line that was too long is still to come
  std::deque<std::string> lines;
  Gesture gesture;  // the frames still to come, in reverse order
  std::string answer;
};

}  // namespace windup
