#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/audio/speakers.h"
#include "platform/audio/voice.h"
#include "platform/world/random.h"
#include "platform/world/signal.h"
#include "platform/world/system.h"

namespace windup {

// A runtime's voices. It is silent unless the app gives it speakers: `runtime.Install<Mixer>(Speakers::Open())`.
// When there are more voices than channels the loudest are heard, and a loop comes back once there is room for it.
// Game code reaches it through audio.h and `AudioSource`.
class Mixer : public System {
 public:
  using Choice = std::function<bool(const Voice&)>;

  explicit Mixer(std::unique_ptr<Speakers> speakers = nullptr);

  void Start(Voice voice);
  void Stop(const Choice& chosen);
  bool IsPlaying(const Choice& chosen) const;
  bool IsPlaying(const Sound& sound) const;
  // Decodes a sound and hands it to the speakers now, so that its first start costs little. The clip is kept until
  // then, as its scene may let go of it meanwhile.
  void Prepare(const Sound& sound);

  void AddListener(AudioListener& listener) { listeners.emplace_back(listener); }
  void RemoveListener(AudioListener& listener) { std::erase(listeners, &listener); }

  void Present() override;
  void Pause(bool paused) override;

  float volume = 1;
  RandomSource random;
  Signal<const Sound&> onStarted;

 private:
  void Advance(float seconds);
  void FeedSpeakers();
  void ReleaseChannel(Voice& voice);
  Speakers::Setting SettingOf(const Voice& voice) const;

  std::unique_ptr<Speakers> speakers;
  std::vector<Voice> voices;
  std::vector<std::shared_ptr<const SoundClip>> prepared;  // that have not yet been started
  std::deque<int> freeChannels;                            // the one that has been free for longest first
  std::vector<Ref<AudioListener>> listeners;
  Vec3 ears = kZero;
  Quat facing = kNoRotation;
};

}  // namespace windup
