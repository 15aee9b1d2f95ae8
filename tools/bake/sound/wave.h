#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace windup::bake {

inline constexpr int kSampleRate = 32'000;

// One channel of sound; full scale is 1.
using Wave = std::vector<float>;
// One wave for mono; left and right for stereo.
using Track = std::vector<Wave>;

inline std::size_t SamplesIn(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }
inline float SecondsAt(std::size_t sample) { return static_cast<float>(sample) / kSampleRate; }
inline float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }
inline float ToDecibels(float level) { return 20 * std::log10(level); }
inline float FromSemitones(float semitones) { return std::exp2(semitones / 12); }

}  // namespace windup::bake
