#pragma once

#include <memory>
#include <optional>

#include "platform/audio/audio_source.h"
#include "platform/audio/sound_clip.h"

namespace windup {

// One playing of a sound. It keeps time whether or not it is among those that are heard.
struct Voice {
  // Takes over the place and settings of its source, while it has one.
  void FollowSource();
  float GainAt(Vec3 ears) const;
  float Pitch() const;

  Sound sound;
  Ref<AudioSource> source;
  bool isSourcesClip = false;
  bool loop = false;
  float volumeScale = 1;
  float pitchScale = 1;

  std::optional<Vec3> position;
  float sourceVolume = 1;
  float sourcePitch = 1;
  float nearDistance = AudioSource::kNearDistance;
  float farDistance = AudioSource::kFarDistance;

  std::shared_ptr<const SoundClip> clip;
  float second = 0;  // how far into the clip it is
  bool begun = false;
  std::optional<int> channel;
};

}  // namespace windup
