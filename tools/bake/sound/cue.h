#pragma once

namespace windup::bake {

// What the statements around a tone or a noise have made of it.
struct Cue {
  double start = 0;  // seconds
  float pitch = 1;   // a factor on its frequencies
  float gain = 1;
  float pan = 0;   // -1 left to 1 right
  float held = 0;  // seconds that its note, or else its loop, lasts; 0 if it is in neither
};

}  // namespace windup::bake
