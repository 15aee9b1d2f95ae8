/*
 * Turns a clip statement into one curve per control. The constructor settles timing and base pose,
 * then reads the lines in source order: keys collect whole stances, while tracks and effects write
 * to the curves directly. FinishCurves then gives the stances to the curves that have no track,
 * after which At can be asked for any time.
 */
#include "bake/motion/clip_source.h"

#include <algorithm>

namespace windup::bake {
namespace {

constexpr float kShortestClip = 0.01f;  // seconds
constexpr float kLongestClip = 60;
constexpr float kInstant = 0.0001f;

}  // namespace

ClipSource::ClipSource(const Statement& clip, const PoseBook& poses) : poses(poses) {
  timing.beat = clip.Number("beat", 1);
  // Lengths are written in beats: 4 with beat=0.5 lasts 2 seconds.
  timing.seconds = clip.Arg(1).Number() * timing.beat;
  timing.loops = clip.HasArg("loop");
  if (timing.seconds < kShortestClip || timing.seconds > kLongestClip) clip.Fail("a clip lasts 0.01 to 60 seconds");
  entry = {clip.Arg(0).text, timing.seconds, timing.loops};
  if (const Value* from = clip.Find("from")) poses.Apply(*from, {}, base);

  keys.push_back({0, base, nullptr});
  ForEachLine(clip.children, {}, [this](const Statement& line, Manner manner) { ReadLine(line, manner); });
  // A loop ends on its first key: if the last key of a 2 second clip is at 1.5, a copy of the
  // first is added at 2. A key written at the end stays as it is.
  if (timing.loops && keys.back().time < timing.seconds - kInstant) {
    keys.push_back({timing.seconds, keys.front().stance, keys.front().ease});
  }
  std::stable_sort(entry.events.begin(), entry.events.end(), [](auto& a, auto& b) { return a.phase < b.phase; });
  FinishCurves();
}

Stance ClipSource::At(float seconds) const {
  Stance stance;
  // The curves are in the order that a Stance uses, so each entry belongs at the end.
  for (const auto& [control, curve] : curves) stance.emplace_hint(stance.end(), control, curve.At(seconds));
  return stance;
}

float ClipSource::TimeOf(const Value& beats) const {
  const float time = beats.Number() * timing.beat;
  // Rounding may carry a time slightly past the end; that is accepted and pulled back to the end.
  if (time < 0 || time > timing.seconds + kInstant) beats.Fail("this time lies outside the clip");
  return std::min(time, timing.seconds);
}

void ClipSource::ReadLine(const Statement& line, Manner manner) {
  if (line.keyword == "key") {
    ReadKey(line, manner);
  } else if (line.keyword == "track") {
    ReadTrack(line, manner);
  } else if (line.keyword == "wave") {
    AddEffect(line, manner, ReadWave(line, timing, manner.phase));
  } else if (line.keyword == "kick") {
    AddEffect(line, manner, ReadKick(line, timing));
  } else if (line.keyword == "event") {
    // Events store a share of the clip: beat 1 of 4 becomes 0.25.
    entry.events.push_back({TimeOf(line.Arg(0)) / timing.seconds, line.Arg(1).text});
  } else {
    line.Fail("expected key, track, wave, kick or event");
  }
}

void ClipSource::ReadKey(const Statement& line, Manner manner) {
  Key key{TimeOf(line.Arg(0)), line.HasArg("keep") ? keys.back().stance : base, ParseEase(line.Find("ease"))};
  poses.ApplyBlock(line, manner, key.stance);
  // Must come before the check of order, which would refuse a second key at time 0.
  if (key.time == 0 && keys.size() == 1) keys.clear();
  if (!keys.empty() && key.time <= keys.back().time) line.Fail("keys must come in order of time");
  keys.push_back(key);
  if (const float stay = line.Number("stay", 0); stay > 0) {
    // Holds the pose with a second, equal key. With beat=0.5, a key at 2 with stay=1 gives keys at
    // 1 and 1.5 seconds, and the next one must come later than 1.5.
    keys.push_back({key.time + stay * timing.beat, key.stance, nullptr});
  }
}

void ClipSource::ReadTrack(const Statement& track, Manner manner) {
  const Control written = Control::Parse(track.Arg(0).text, track.Arg(1));
  const Ease ease = ParseEase(track.Find("ease"));
  // Pairs of time and value follow the part and the kind. The lower bound of 3 makes a track
  // without pairs ask for its first time.
  for (size_t i = 2; i < std::max<size_t>(track.args.size(), 3); i += 2) {
    const float time = TimeOf(track.Arg(i));
    const auto [control, value] = manner.Sided(written, track.Arg(i + 1).Vector3());
    std::vector<Curve::Key>& own = curves[control].keys;
    if (!own.empty() && time <= own.back().time) track.Fail("keys must come in order of time");
    own.push_back({time, value, ease});
  }
}

void ClipSource::AddEffect(const Statement& line, Manner manner, const Effect& effect) {
  for (const auto& [control, size] : ReadControls(line.Arg(0).text, line, manner)) {
    curves[control].effects.push_back([effect, size = size](float time) { return size * effect(time); });
  }
}

// Every key is a whole pose: a control that it leaves out is at its value in the clip's base.
void ClipSource::FinishCurves() {
  for (const Key& key : keys) {
    // Creates a curve for each control named in a key, if it has none yet.
    for (const auto& [control, value] : key.stance) curves[control];
  }
  for (auto& [control, curve] : curves) {
    // A track overrules the poses for its control. A control with effects alone gets keys here
    // too, which Curve::At needs.
    if (!curve.keys.empty()) continue;
    for (const Key& key : keys) curve.keys.push_back({key.time, ValueOf(control, key.stance), key.ease});
  }
}

}  // namespace windup::bake
