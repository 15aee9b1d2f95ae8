#pragma once

#include <cstdint>

namespace windup {

inline constexpr float kPhysicsStep = 0.02f;  // seconds
// A phone's browser may draw no more than four frames a second, and its game must keep pace with the wall clock and
// its peers. Game time skips the rest of a longer frame, such as one that loaded a scene.
inline constexpr float kLongestFrame = 1 / 3.f;  // seconds

struct FrameTime {
  std::int64_t frame = 0;
  double now = 0;   // seconds of game time
  double real = 0;  // the same without the time scale
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
};

// The current runtime's clocks.
namespace Time {

// Seconds of game time since the runtime started.
float Now();
// Game time that this frame covers; `kPhysicsStep` during a physics step.
float Delta();
// As `Now` and `Delta`, without the time scale.
float Real();
float RealDelta();
std::int64_t Frame();
// The wall clock, which also runs while the app is paused.
std::int64_t UnixSeconds();

float Scale();
void SetScale(float scale);

}  // namespace Time
}  // namespace windup
