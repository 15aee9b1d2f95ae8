/*
 * Renders one tone or noise statement into a wave. The envelope is read first, because its length
 * sets the size of the wave and is the default duration of the glide. The samples are then filled
 * in with the pitch read once per block, and the envelope shapes them at the end. Of the cue, only
 * the pitch and the held time are used here.
 */
#include "bake/sound/generators.h"

#include <algorithm>
#include <complex>
#include <numbers>

namespace windup::bake {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr std::size_t kBlock = 16;  // samples between two readings of a glide
// Stays below half the sample rate, beyond which a frequency would fold back as a false lower one.
constexpr float kHighestFrequency = 0.42f * kSampleRate;
constexpr float kNegligible = 2e-4f;
// In multiples of the decay time: e^-6 is about 0.0025, or 52 dB down.
constexpr float kDecaysToSilence = 6;
constexpr float kSustainedFade = 0.01f;  // seconds
constexpr float kLongestPart = 120;      // seconds
constexpr float kFormantWidth = 0.22f;   // as a share of its frequency

// Also clamps: a fraction below 0 gives 0 and one above 1 gives 1, so callers need not check where
// they are in the sound.
float Ease(float fraction) { return glm::smoothstep(0.f, 1.f, fraction); }

class Envelope {
 public:
  // A part that neither decays nor has a length lasts as long as its note or loop, and then releases. Attack and
  // release add up to 1, so in a loop it joins itself without a seam.
  Envelope(const Statement& part, const Cue& cue)
      : decay(part.Number("decay", 0)),
        attack(part.Number("attack", decay > 0 ? 0.001f : kSustainedFade)),
        release(part.Number("release", kSustainedFade)),
        length(part.Number("length", decay > 0 ? attack + decay * kDecaysToSilence : cue.held + release)),
        tremolo(part.Vector2("tremolo", Vec2(0))) {
    if (attack <= 0 || release <= 0) part.Fail("attack and release must be above 0, or it clicks");
    // A part with no decay and no length, outside any note or loop, is held for 0 seconds. Its
    // length then equals its release, and it fails here.
    if (length <= release || length > kLongestPart) part.Fail("needs a decay, or a length above its release");
  }

  float Length() const { return length; }

  void ApplyTo(Wave& wave) const {
    const float decayPerSample = decay > 0 ? std::exp(-1 / (decay * kSampleRate)) : 1;
    float level = 1;
    for (std::size_t i = 0; i < wave.size(); ++i) {
      const float time = SecondsAt(i);
      // The decay waits for the attack to finish, and from then on the level falls to 1/e in each
      // decay time.
      if (time > attack) level *= decayPerSample;
      wave[i] *= level * Ease(time / attack) * Ease((length - time) / release);
      // The depth is how far the level dips: 0.5 swings it between 1 and 0.5.
      if (tremolo.y > 0) wave[i] *= 1 - tremolo.y * (1 - std::cos(kTurn * tremolo.x * time)) / 2;
    }
  }

 private:
  // Members are initialised in the order they are declared, and length is worked out from decay,
  // attack and release, so it must stay below them.
  float decay;
  float attack;
  float release;
  float length;
  Vec2 tremolo;  // hertz, depth
};

// A frequency that passes through the part's listed values at even intervals, and stays on the last.
class Glide {
 public:
  Glide(const Statement& part, const Cue& cue, float length)
      : stops(part.Arg(0).Numbers()),
        seconds(part.Number("glide", length)),
        vibrato(part.Vector2("vibrato", Vec2(0))),
        pitch(cue.pitch) {
    if (seconds <= 0 || std::ranges::min(stops) <= 0) part.Fail("frequencies and glide must be above 0");
  }

  float At(float time) const {
    // The place counts in stops. With 100, 200 and 400 over 1 second, a time of 0.75 gives 1.5,
    // halfway from 200 to 400, which is about 283 and not 300, since steps are even in pitch.
    const float place = Clamp01(time / seconds) * static_cast<float>(stops.size() - 1);
    const auto from = static_cast<std::size_t>(place);
    // On the last stop there is no next one, so it is paired with itself and the ratio is 1.
    const float ratio = stops[std::min(from + 1, stops.size() - 1)] / stops[from];
    const float wobble = FromSemitones(vibrato.y * std::sin(kTurn * vibrato.x * time));
    return pitch * stops[from] * std::pow(ratio, place - static_cast<float>(from)) * wobble;
  }

 private:
  std::vector<float> stops;
  float seconds;
  Vec2 vibrato;  // hertz, semitones
  float pitch;
};

struct Partial {
  float ratio;
  float level;
  // A point on the unit circle whose imaginary part is the sine. It starts at 1, where the sine is
  // 0, and carries over from block to block, so a change of frequency makes no jump.
  std::complex<double> phase = 1;
};

std::vector<Partial> PartialsOf(const Statement& tone) {
  std::vector<Partial> partials;
  if (const Value* listed = tone.Find("partials")) {
    const std::vector<float> ratios = listed->Numbers();
    const std::vector<float> levels = tone.Get("levels").Numbers();
    if (ratios.size() != levels.size()) tone.Fail("needs a level for each partial");
    for (std::size_t i = 0; i < ratios.size(); ++i) partials.push_back({ratios[i], levels[i]});
    return partials;
  }
  const float tilt = tone.Number("tilt", 1);
  // With a tilt of 1 the third harmonic has a third of the level of the first, and a higher tilt
  // sounds darker.
  for (int n = 1; n <= tone.Integer("harmonics", 1); ++n)
    partials.push_back({static_cast<float>(n), std::pow(static_cast<float>(n), -tilt)});
  return partials;
}

// Two resonances, as of a mouth.
float VowelGain(Vec2 formants, float frequency) {
  // Distance from each resonance in units of its width. For a formant of 500, a frequency of 610
  // is 1 away and gets half of that peak.
  const Vec2 detune = (frequency - formants) / (formants * kFormantWidth);
  const Vec2 gains = 1.f / (1.f + detune * detune);
  return 0.08f + gains.x + 0.7f * gains.y;
}

}  // namespace

Wave RenderTone(const Statement& tone, const Cue& cue) {
  const Envelope envelope(tone, cue);
  const Glide glide(tone, cue, envelope.Length());
  const float damping = tone.Number("damping", 0);
  const Vec2 firstVowel = tone.Vector2("vowel", Vec2(0));
  const Vec2 lastVowel = tone.Vector2("toward", firstVowel);
  std::vector<Partial> partials = PartialsOf(tone);

  Wave wave(SamplesIn(envelope.Length()));
  for (std::size_t start = 0; start < wave.size(); start += kBlock) {
    const float time = SecondsAt(start);
    const float fundamental = glide.At(time);
    const Vec2 vowel = Lerp(firstVowel, lastVowel, time / envelope.Length());
    for (Partial& partial : partials) {
      const float frequency = fundamental * partial.ratio;
      // Higher partials die away sooner, while those at a ratio of 1 or below are not damped at
      // all.
      float level = partial.level * std::exp(-damping * std::max(partial.ratio - 1, 0.f) * time);
      // Fades a partial out over the last 1000 hertz below the limit, so that a rising glide does
      // not cut it off abruptly.
      level *= Ease((kHighestFrequency - frequency) / 1000) * (vowel.x > 0 ? VowelGain(vowel, frequency) : 1);
      // A skipped partial keeps its phase and goes on from there if it becomes loud enough again.
      if (level < kNegligible) continue;
      const auto turn = std::polar(1.0, 2 * std::numbers::pi * frequency / kSampleRate);
      for (std::size_t i = start; i < std::min(start + kBlock, wave.size()); ++i) {
        wave[i] += level * static_cast<float>(partial.phase.imag());
        partial.phase *= turn;
      }
    }
  }
  envelope.ApplyTo(wave);
  return wave;
}

// White noise through two state-variable band-passes, scaled to about the level of a tone whatever the band.
Wave RenderNoise(const Statement& noise, const Cue& cue, RandomSource& random) {
  const Envelope envelope(noise, cue);
  const Glide glide(noise, cue, envelope.Length());
  const float width = noise.Number("width", 1);
  if (width <= 0) noise.Fail("width must be above 0");

  Wave wave(SamplesIn(envelope.Length()));
  Vec2 stages[2] = {};  // the band-pass and the low-pass integrator of each
  float slope = 0;
  float scale = 0;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    if (i % kBlock == 0) {
      const float centre = std::min(glide.At(SecondsAt(i)), kHighestFrequency);
      // The tangent makes up for the way the digital filter bends frequencies, so the band sits at
      // the centre asked for. The cap on the centre keeps it away from where the tangent goes to
      // infinity.
      slope = std::tan(kTurn / 2 * centre / kSampleRate);
      // The power let through grows with the bandwidth, so a band a quarter as wide needs noise of
      // twice the amplitude.
      scale = 0.7f * std::sqrt(kSampleRate / (centre * width));
    }
    float sample = random.Float(-scale, scale);
    for (Vec2& state : stages) {
      // Solves the filter's feedback loop for the current sample instead of using the previous
      // output, which keeps it stable as the glide moves the centre.
      const float band = (state.x + slope * (sample - state.y)) / (1 + slope * (slope + width));
      state = {2 * band - state.x, state.y + 2 * slope * band};
      // The band-pass peaks at 1 / width, so this brings the centre back to a gain of 1 before the
      // next stage.
      sample = band * width;
    }
    wave[i] = sample;
  }
  envelope.ApplyTo(wave);
  return wave;
}

}  // namespace windup::bake
