#pragma once

#include "platform/audio/sound.h"
#include "platform/world/component.h"

namespace windup {

// Plays sounds from its object: its own `clip`, which can loop, and any number of one-shots on top. Volume and pitch
// may be changed while it plays. When it is hidden or destroyed its clip stops, and its one-shots ring out where they
// are. It keeps time the same with and without speakers.
class AudioSource : public Component {
 public:
  static constexpr float kNearDistance = 12;
  static constexpr float kFarDistance = 130;

  Sound clip;
  bool loop = false;
  bool playWhenShown = false;
  float volume = 1;                    // 0 to 1
  float pitch = 1;                     // 2 is an octave up, and twice as fast
  float pitchSpread = 0;               // each one-shot's pitch is up to this share off, so that repeats do not drone
  bool positioned = true;              // false for music and screens: as loud everywhere, and from no direction
  float nearDistance = kNearDistance;  // it is at full volume within this,
  float farDistance = kFarDistance;    // and has faded to nothing here

  // Starts `clip` from its beginning. Like `PlayOnce`, it does nothing while the source is not live.
  void Play();
  void PlayOnce(const Sound& sound, float volumeScale = 1);
  // Its one-shots too.
  void Stop();
  // Lets its one-shots ring out.
  void StopClip();
  // Its clip, or one of its one-shots.
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace windup
