#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/render/frame_stats.h"
#include "sim/playground.h"

namespace windup::bench {

inline constexpr int kLeastFrameRate = 36;

// Some frames, each of them a step of the game and its drawing. Times are in milliseconds.
struct FrameTally {
  double PerSecond() const { return 1000 * frames / wall; }

  int frames = 0;
  double wall = 0;
  double processor = 0;  // of all threads
  double longest = 0;
  double longestOwnThread = 0;  // the most that a frame asked of the game's own thread
  FrameStats peak;
};

// One player before a screen of 1280 x 720 and a pair of speakers. The player's runtime is the current one.
class Viewer {
 public:
  explicit Viewer(std::string titleChanges = "{}");

  // By way of the start-up scene, as a returning player.
  void GoHome();
  // From the home screen into an offline match, until the hero is there.
  void Load(int scene, HeroId hero);
  // Cuts the countdown short, and lets the bots arrive.
  void StartBattle();

  // Runs and draws every frame.
  FrameTally Watch(float seconds);
  // Runs until the condition holds, and draws a frame now and then. Throws if it takes too long.
  void SkipUntil(std::string_view what, const std::function<bool()>& condition);
  // Taps a usable button of that name; false if there is none.
  bool Tap(std::string_view button);

  Playground game;

 private:
  FrameStats Draw();

  Playground::Player& player;
  Runtime::Scope scope;
};

}  // namespace windup::bench
