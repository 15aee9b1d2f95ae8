/*
 * Keeps a list of voices and lends the speakers' channels to the foremost of them. Each Present
 * first moves the voices on and drops those that are over, then ranks the rest, releases and
 * assigns channels, and last refills the streams. Start only adds to the list, so a new voice gets
 * its channel at the next Present. Each voice's place in its clip is kept here, so one that had no
 * channel can come in at the right second.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/world/object.h"
#include "platform/world/time.h"

namespace windup {
namespace {

constexpr float kHeadroom = 0.7f;  // for when several sounds peak together
constexpr float kInaudible = 0.002f;
// Within this distance a sound is drawn toward the front, so that one's own gun and steps come from no one side.
constexpr float kCloseRange = 12;

}  // namespace

Mixer::Mixer(std::unique_ptr<Speakers> speakers) : speakers(std::move(speakers)) {
  for (int channel = 0; channel < Speakers::kChannels; ++channel) freeChannels.push_back(channel);
}

void Mixer::Start(Voice voice) {
  voice.clip = voice.sound.Clip();
  if (!voice.clip) return;
  // The voice now holds the clip itself.
  std::erase(prepared, voice.clip);
  voice.FollowSource();
  voices.push_back(voice);
  onStarted.Emit(voice.sound);
}

void Mixer::Prepare(const Sound& sound) {
  const std::shared_ptr<const SoundClip> clip = sound.Clip();
  if (!clip || !speakers) return;
  speakers->Prepare(clip);
  if (std::ranges::find(prepared, clip) == prepared.end()) prepared.push_back(clip);
}

void Mixer::Stop(const Choice& chosen) {
  // Channels go back before the erase, or their numbers would be lost with the voices.
  for (Voice& voice : voices) {
    if (chosen(voice)) ReleaseChannel(voice);
  }
  std::erase_if(voices, chosen);
}

bool Mixer::IsPlaying(const Choice& chosen) const { return std::ranges::any_of(voices, chosen); }

bool Mixer::IsPlaying(const Sound& sound) const {
  return IsPlaying([&](const Voice& voice) { return voice.sound == sound; });
}

void Mixer::Present() {
  Advance(Time::RealDelta());
  if (!speakers) return;
  FeedSpeakers();
  speakers->Refill();
}

void Mixer::Pause(bool paused) {
  if (speakers) speakers->SetPaused(paused);
}

void Mixer::Advance(float seconds) {
  const auto isOver = [](const Voice& voice) { return voice.second >= voice.clip->Length(); };
  for (Voice& voice : voices) {
    voice.FollowSource();
    // The first advance only marks the voice as begun, so that it starts at its beginning and not
    // a frame in.
    if (std::exchange(voice.begun, true)) voice.second += seconds * voice.Pitch();
    // At 2.5 seconds a 2-second loop goes on from 0.5, so it is not over below.
    if (voice.loop) voice.second = std::fmod(voice.second, voice.clip->Length());
    // Not silenced, because the speakers may be a little behind.
    if (isOver(voice) && voice.channel) freeChannels.push_back(*voice.channel);
  }
  std::erase_if(voices, isOver);
}

void Mixer::FeedSpeakers() {
  if (!listeners.empty()) {
    ears = listeners.back()->object->Position();
    facing = listeners.back()->object->Rotation();
  }
  // Music and screens come first, and of two that are as loud, the one that has more of its clip left.
  std::ranges::stable_sort(voices, std::greater(), [this](const Voice& voice) {
    // A gain of 0.8 with half the clip left ranks as 0.4, behind a loop at 0.5.
    const float left = voice.loop ? 1 : 1 - voice.second / voice.clip->Length();
    return voice.GainAt(ears) * left + (voice.position ? 0 : 1);
  });
  const auto isHeard = [this](const Voice& voice) {
    // The index is the voice's rank after the sort, so this needs a reference into `voices`, not a
    // copy.
    return &voice - voices.data() < Speakers::kChannels && voice.GainAt(ears) > kInaudible;
  };
  // All releases come before the first start. Then only heard voices hold channels, at most 32 of
  // them, so one still without a channel finds a free one.
  for (Voice& voice : voices) {
    if (!isHeard(voice)) ReleaseChannel(voice);
  }
  for (Voice& voice : voices) {
    if (voice.channel) {
      speakers->Adjust(*voice.channel, SettingOf(voice));
    } else if (isHeard(voice)) {
      voice.channel = freeChannels.front();
      freeChannels.pop_front();
      speakers->Start(*voice.channel, voice.clip, voice.second, voice.loop, SettingOf(voice));
    }
  }
}

void Mixer::ReleaseChannel(Voice& voice) {
  if (!voice.channel) return;
  speakers->Silence(*voice.channel);
  // It joins the back of the queue, so that its fade is not cut short while other channels are
  // free.
  freeChannels.push_back(*std::exchange(voice.channel, std::nullopt));
}

Speakers::Setting Mixer::SettingOf(const Voice& voice) const {
  Vec3 direction = kForward;
  if (voice.position) {
    direction = glm::conjugate(facing) * (*voice.position - ears);
    // The push forward is 6 units at the ears, 4 at a distance of 4, and none from 12 on.
    direction.z += std::max(kCloseRange - glm::length(direction), 0.f) / 2;
  }
  return {voice.GainAt(ears) * volume * kHeadroom, voice.Pitch(), direction};
}

}  // namespace windup
