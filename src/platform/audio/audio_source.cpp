/*
 * Starts and stops voices in the current runtime's mixer. The source keeps no handle to them, but
 * finds them by the reference each voice holds to it.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/mixer.h"
#include "platform/world/runtime.h"

namespace windup {

void AudioSource::Play() {
  if (!IsLive()) return;
  // Without this a second call would lay the clip over itself.
  StopClip();
  Current<Mixer>().Start({.sound = clip, .source = this, .isSourcesClip = true, .loop = loop});
}

void AudioSource::PlayOnce(const Sound& sound, float volumeScale) {
  if (!IsLive()) return;
  Mixer& mixer = Current<Mixer>();
  // A spread of 0.1 gives a factor between 0.9 and 1.1, kept for the whole one-shot.
  const float pitchScale = 1 + mixer.random.Float(-pitchSpread, pitchSpread);
  mixer.Start({.sound = sound, .source = this, .volumeScale = volumeScale, .pitchScale = pitchScale});
}

void AudioSource::Stop() {
  Current<Mixer>().Stop([this](const Voice& voice) { return voice.source == this; });
}

void AudioSource::StopClip() {
  Current<Mixer>().Stop([this](const Voice& voice) { return voice.source == this && voice.isSourcesClip; });
}

bool AudioSource::IsPlaying() const {
  return Current<Mixer>().IsPlaying([this](const Voice& voice) { return voice.source == this; });
}

void AudioSource::OnEnable() {
  if (playWhenShown) Play();
}

void AudioSource::OnDisable() { StopClip(); }

}  // namespace windup
