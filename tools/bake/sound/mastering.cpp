/*
 * Finishes mixed sounds: filters, room echoes, loop folding, trimming, and measures of level.
 * RemoveRumble and AddRoom lengthen the wave to make space for what rings on, and FoldIntoLoop and
 * TrimTail deal with such tails, so they belong after them. Saturate and TrimTail judge samples
 * against the track's own peak, not a fixed level.
 */
#include "bake/sound/mastering.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace windup::bake {
namespace {

constexpr float kRumble = 30;      // hertz
constexpr float kBass = 150;       // hertz
constexpr float kRoomRing = 1.1f;  // seconds until the echoes have lost 60 dB
constexpr float kRoomDullness = 0.4f;
constexpr float kFaint = 0.003f;                                                       // as a share of the peak
constexpr float kFadeOut = 0.015f;                                                     // seconds
constexpr std::array<std::size_t, 6> kEchoDelays = {809, 877, 937, 1031, 1129, 1213};  // samples
constexpr std::array<std::size_t, 3> kDiffusionDelays = {163, 251, 401};
constexpr std::size_t kChannelSpread = 19;

void HighPass(Wave& wave, float frequency) {
  const float follow = 1 - std::exp(-2 * std::numbers::pi_v<float> * frequency / kSampleRate);
  double low = 0;
  // The running average is updated first and then subtracted. It settles on any constant offset,
  // which so disappears.
  for (float& sample : wave) sample -= static_cast<float>(low += follow * (sample - low));
}

void AddEchoes(const Wave& dry, std::size_t delay, Wave& wet) {
  // Spreads the loss evenly over the rounds: a delay of 0.11 seconds would lose 6 dB each time.
  const float feedback = FromDecibels(-60 * SecondsAt(delay) / kRoomRing);
  Wave line(delay);
  float dulled = 0;
  for (std::size_t i = 0; i < dry.size(); ++i) {
    float& slot = line[i % delay];
    // The slot still holds what was written one delay ago, until it is overwritten below.
    // Smoothing inside the loop makes each further echo duller than the last.
    dulled = slot + kRoomDullness * (dulled - slot);
    wet[i] += dulled;
    slot = dry[i] + dulled * feedback;
  }
}

// An all-pass: it smears each echo without colouring it.
void Diffuse(Wave& wave, std::size_t delay) {
  constexpr float kFeedback = 0.6f;
  Wave line(delay);
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const float delayed = line[i % delay];
    line[i % delay] = wave[i] + kFeedback * delayed;
    wave[i] = delayed - kFeedback * line[i % delay];
  }
}

}  // namespace

void RemoveRumble(Wave& wave) {
  wave.resize(wave.size() + SamplesIn(1 / kRumble));
  HighPass(wave, kRumble);
}

void AddRoom(Wave& wave, float amount, int channel) {
  wave.resize(wave.size() + SamplesIn(kRoomRing));
  Wave wet(wave.size());
  // The echo lines run side by side on the dry sound and add up, whereas the diffusers below run
  // one after another on their sum.
  for (const std::size_t delay : kEchoDelays) AddEchoes(wave, delay + kChannelSpread * channel, wet);
  for (const std::size_t delay : kDiffusionDelays) Diffuse(wet, delay + kChannelSpread * channel);
  // Only the echoes lose their bass; the dry sound keeps its own.
  HighPass(wet, kBass);
  for (std::size_t i = 0; i < wave.size(); ++i) wave[i] += wet[i] * amount / 3;
}

void FoldIntoLoop(Wave& wave, float seconds) {
  Wave loop(SamplesIn(seconds));
  // Wraps as often as needed: 2.5 seconds in a loop of 1 second are laid down in three layers.
  for (std::size_t i = 0; i < wave.size(); ++i) loop[i % loop.size()] += wave[i];
  wave = std::move(loop);
}

void TrimTail(Track& track) {
  const float faint = PeakOf(track) * kFaint;
  const std::size_t fade = SamplesIn(kFadeOut);
  std::size_t heard = 0;
  for (const Wave& wave : track) {
    const auto last = std::find_if(wave.rbegin(), wave.rend(), [&](float sample) { return std::abs(sample) > faint; });
    // Counts the samples up to the last audible one, or 0 if there is none. The longest channel
    // decides, so all channels end up equally long.
    heard = std::max<std::size_t>(heard, wave.rend() - last);
  }
  for (Wave& wave : track) {
    wave.resize(heard + fade);
    // Counts back from the end, so the very last sample becomes 0.
    for (std::size_t i = 0; i < fade; ++i) wave[wave.size() - 1 - i] *= SecondsAt(i) / kFadeOut;
  }
}

void Saturate(Track& track, float amount) {
  // At an amount of 1 the peak becomes 0.76 and half the peak 0.46; at 4 they become almost 1 and
  // 0.96, much closer together.
  const float drive = amount / PeakOf(track);
  for (Wave& wave : track) {
    for (float& sample : wave) sample = std::tanh(sample * drive);
  }
}

void Amplify(Track& track, float gain) {
  for (Wave& wave : track) {
    for (float& sample : wave) sample *= gain;
  }
}

float PeakOf(const Track& track) {
  float peak = 0;
  for (const Wave& wave : track) {
    for (const float sample : wave) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

float LoudnessOf(const Track& track, float seconds) {
  const std::size_t window = SamplesIn(seconds);
  double loudest = 0;
  // Taken by value, since the filter must not alter the track itself.
  for (Wave wave : track) {
    HighPass(wave, kBass);
    double energy = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
      // A running sum: each new square goes in and the one that leaves the window comes out.
      energy += wave[i] * wave[i] - (i >= window ? wave[i - window] * wave[i - window] : 0);
      loudest = std::max(loudest, energy);
    }
  }
  // Divides by the whole window even if the sound is shorter, so a brief click counts as quieter.
  return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

}  // namespace windup::bake
