/*
 * Turns the statements of a script into mixed, levelled and encoded sounds. For each sound a
 * Performance walks the nested parts, narrowing a Cue on the way down and adding the rendered
 * waves to one shared Track. Synthesise then runs the effects over that track, and loudness comes
 * last because the steps before it change the level. Options are marked as read along the way, so
 * the check for unread ones has to wait until the sounds are made.
 */
#include "bake/sound/sound_baker.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/sound/generators.h"
#include "bake/sound/mastering.h"
#include "bake/sound/notation.h"
#include "bake/sound/vorbis_encoder.h"

namespace windup::bake {
namespace {

constexpr float kSilence = -60;        // decibels
constexpr float kHighestPeak = -1;     // decibels; the rest is left for the encoder's errors
constexpr float kLoudnessSpan = 0.1f;  // seconds; a loop is measured whole
constexpr float kTouch = 0.08f;        // how much the notes of a tune differ in strength

// Mixes the parts of one sound.
class Performance {
 public:
  explicit Performance(int channels) : track(channels) {}

  void Play(const Script& parts, const Cue& cue) {
    for (const Statement& part : parts) Play(part, Within(cue, part));
  }

  Track track;

 private:
  static Cue Within(Cue cue, const Statement& part) {
    cue.start += part.Number("at", 0);
    cue.pitch *= part.Number("pitch", 1);
    cue.gain *= part.Number("gain", 1);
    // Offsets add up through nested groups but stay within the sides, which also keeps the square
    // root in Mix real.
    cue.pan = std::clamp(cue.pan + part.Number("pan", 0), -1.f, 1.f);
    // Only the sum counts: a part at -0.25 in a group at 1 starts at 0.75. A negative sum would
    // turn into a huge unsigned index in Mix.
    if (cue.start < 0 || cue.pitch <= 0) part.Fail("starts before its sound, or has no pitch");
    return cue;
  }

  void Play(const Statement& part, const Cue& cue) {
    if (part.keyword == "tone") return Mix(RenderTone(part, cue), cue);
    if (part.keyword == "noise") return Mix(RenderNoise(part, cue, random), cue);
    if (part.keyword == "group") return Play(part.children, cue);
    if (part.keyword != "notes") part.Fail("expected tone, noise, notes or group");
    for (Cue note : ReadNotes(part, cue)) {
      // A factor from 0.92 to 1.08, drawn once for each note, so the parts sounding together in it
      // share one strength.
      note.gain *= 1 + random.Float(-kTouch, kTouch);
      Play(part.children, note);
    }
  }

  void Mix(const Wave& part, const Cue& cue) {
    const std::size_t start = SamplesIn(cue.start);
    // Left is -1 and right is 1; a mono track has side 0 and ignores pan.
    float side = track.size() == 2 ? -1 : 0;
    for (Wave& wave : track) {
      // The squares of both gains add up to 2 at any pan, which keeps the power even: pan 0 gives
      // 1 and 1, pan 1 gives 0 and 1.41.
      const float gain = cue.gain * std::sqrt(1 + side * cue.pan);
      wave.resize(std::max(wave.size(), start + part.size()));
      for (std::size_t i = 0; i < part.size(); ++i) wave[start + i] += gain * part[i];
      side = -side;
    }
  }

  RandomSource random;
};

void SetLoudness(Track& track, const Statement& sound, float span) {
  const float wanted = sound.Get("loudness").Number();
  if (wanted < kSilence) sound.Fail("is silent");
  Amplify(track, FromDecibels(wanted) / LoudnessOf(track, span));
  // With -10 wanted and a peak that lands at 2, the excess is 3 and the message offers -13.0.
  if (const float excess = ToDecibels(PeakOf(track)) - kHighestPeak; excess > 0)
    sound.Fail(fmt::format("clips: its loudness can be {:.1f} at most", wanted - excess));
}

Track Synthesise(const Statement& sound) {
  const float loop = sound.Number("loop", 0);
  // A loop that rounds to no samples at all, such as 0.00001 seconds, counts as none.
  const bool loops = loop > 0 && SamplesIn(loop) > 0;
  Performance performance(sound.HasArg("stereo") ? 2 : 1);
  performance.Play(sound.children, {.held = loop});
  Track track = std::move(performance.track);
  // Has to come before SetLoudness, which divides by the measured loudness.
  if (ToDecibels(PeakOf(track)) < kSilence) sound.Fail("is silent");

  if (const float drive = sound.Number("drive", 0); drive > 0) Saturate(track, drive);
  for (int channel = 0; Wave & wave : track) {
    RemoveRumble(wave);
    if (const float room = sound.Number("room", 0); room > 0) AddRoom(wave, room, channel++);
    if (loops) FoldIntoLoop(wave, loop);
  }
  if (!loops) TrimTail(track);
  SetLoudness(track, sound, loops ? loop : kLoudnessSpan);
  return track;
}

}  // namespace

void BakeSounds(Job& job) {
  const Script script = job.ReadScript();
  for (const Statement& sound : script) {
    if (sound.keyword != "sound") sound.Fail("expected sound");
    job.Emit(sound.Arg(0).text + ".ogg", EncodeVorbis(Synthesise(sound)));
  }
  RejectUnreadOptions(script);
}

}  // namespace windup::bake
