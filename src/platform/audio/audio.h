#pragma once

#include "platform/audio/sound.h"
#include "platform/world/math.h"

// Sounds that need no source. They play to their end, also across a change of scene.
namespace windup::Audio {

// From no direction: for buttons and notices.
void Play(const Sound& sound, float volume = 1);
void PlayAt(const Sound& sound, Vec3 position, float volume = 1);

// Of everything, 0 to 1.
void SetVolume(float volume);

}  // namespace windup::Audio
