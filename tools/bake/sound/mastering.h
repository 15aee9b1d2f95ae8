#pragma once

#include "bake/sound/wave.h"

// What is done to a whole sound once its parts are mixed.
namespace windup::bake {

// Removes what lies below hearing, and any offset.
void RemoveRumble(Wave& wave);
// Adds the echoes of a small wooden room, and their tail. Each channel is given another room.
void AddRoom(Wave& wave, float amount, int channel);
// Lays whatever runs past the end over the beginning, so that the loop has no seam.
void FoldIntoLoop(Wave& wave, float seconds);
// Cuts off the tail that is too faint to hear, and fades out.
void TrimTail(Track& track);
// Rounds off the peaks, which makes a bang fuller. An amount of 1 is gentle and 4 is rough.
void Saturate(Track& track, float amount);
void Amplify(Track& track, float gain);

float PeakOf(const Track& track);
// The level of its loudest stretch of the given length, with the bass counting for less, as it does to the ear.
float LoudnessOf(const Track& track, float seconds);

}  // namespace windup::bake
