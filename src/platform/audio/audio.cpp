/*
 * Hands each call to the current runtime's mixer; the voices have no source, so they keep the
 * volume and place they were started with.
 */
#include "platform/audio/audio.h"

#include "platform/audio/mixer.h"
#include "platform/world/runtime.h"

namespace windup::Audio {

void Play(const Sound& sound, float volume) { Current<Mixer>().Start({.sound = sound, .volumeScale = volume}); }

void PlayAt(const Sound& sound, Vec3 position, float volume) {
  Current<Mixer>().Start({.sound = sound, .volumeScale = volume, .position = position});
}

void SetVolume(float volume) { Current<Mixer>().volume = Clamp01(volume); }

}  // namespace windup::Audio
