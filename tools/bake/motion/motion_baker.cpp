/*
 * Bakes each motion of a script into a file of its own. A fresh MotionBaker takes the lines in
 * source order, so rig and poses must stand before the clips that use them, and clips before the
 * layers that name them. Each clip is sampled through the rig at even steps, and the samples are
 * encoded together with the graph.
 */
#include "bake/motion/motion_baker.h"

#include <algorithm>
#include <cmath>

#include "bake/model/model_builder.h"
#include "bake/motion/clip_source.h"
#include "bake/motion/graph_reader.h"
#include "bake/motion/motion_encoder.h"
#include "bake/motion/poser.h"
#include "platform/animation/motion.h"

namespace windup::bake {
namespace {

// Short clips hold the quick moves.
constexpr float kLongClip = 1.5f;  // seconds
constexpr float kSamplesPerSecond = 60;
constexpr float kLongClipSamplesPerSecond = 30;
constexpr float kUnnoticeable = 0.0001f;

SampledClip Sample(const ClipSource& source, const Rig& rig, const Statement& clip) {
  const float seconds = source.Entry().seconds;
  // Rounded up, so the spacing is never wider than the rate allows: 1 second gives 60 steps and 61
  // samples, and 2 seconds also give 60 steps, at the lower rate.
  const int steps =
      static_cast<int>(std::ceil(seconds * (seconds > kLongClip ? kLongClipSamplesPerSecond : kSamplesPerSecond)));
  SampledClip tracks;
  for (int step = 0; step <= steps; ++step) {
    // The last step takes the exact end, which the division could miss by rounding.
    const Stance stance = source.At(step == steps ? seconds : seconds * step / steps);
    const auto channels = Poser(rig, stance, clip).Channels();
    // Tracks are matched by position, so the Poser must give the same channels in the same order
    // at every step.
    tracks.resize(channels.size());
    for (size_t i = 0; i < channels.size(); ++i) {
      tracks[i].channel = channels[i].first;
      tracks[i].values.push_back(channels[i].second);
    }
  }
  for (SampledTrack& track : tracks) {
    // Compares with the first value rather than the one before, so that a slow drift still counts
    // as movement. A track that stays put shrinks to a single value.
    const auto moves = [&](Vec4 value) { return glm::distance(value, track.values[0]) > kUnnoticeable; };
    if (std::none_of(track.values.begin(), track.values.end(), moves)) track.values.resize(1);
  }
  return tracks;
}

class MotionBaker {
 public:
  explicit MotionBaker(Job& job) : job(job) {}

  std::string Bake(const Statement& motion) {
    for (const Statement& line : motion.children) {
      if (line.keyword == "rig") {
        // The whole script is kept, because weapons are built from it later.
        models = job.ReadScript(line.Arg(0).text);
        rig.figure = Build(line.Arg(1));
      } else if (line.keyword == "pose") {
        poses.Define(line);
      } else if (line.keyword == "clip") {
        AddClip(line);
      } else if (line.keyword == "layer") {
        ReadLayer(line, graph);
      } else {
        line.Fail("expected rig, pose, clip or layer");
      }
    }
    if (graph.layers.empty()) motion.Fail("a motion needs a layer");
    return EncodeMotion(graph, clips);
  }

 private:
  Model Build(const Value& name) {
    for (const Statement& model : models) {
      if (model.keyword == "model" && model.Arg(0).text == name.text) return BuildModel(model, job.Colors());
    }
    name.Fail("the rig's source has no model " + name.text);
  }

  Vec3 ForegripOf(const Value& name) {
    // Remembers the result by name, so a weapon used by many clips is built once. One without a
    // foregrip node keeps zero.
    const auto [known, isNew] = foregrips.try_emplace(name.text, kZero);
    if (isNew) {
      const Model weapon = Build(name);
      // The fourth column of the matrix is the node's position.
      if (const int node = weapon.FindNode("foregrip"); node >= 0) known->second = Vec3(weapon.RestMatrix(node)[3]);
    }
    return known->second;
  }

  void AddClip(const Statement& clip) {
    const Value* weapon = clip.Find("weapon");
    // Set anew for every clip, or one without a weapon would inherit the grip of the clip before
    // it.
    rig.foregrip = weapon ? ForegripOf(*weapon) : kZero;
    const ClipSource source(clip, poses);
    for (const Graph::Clip& other : graph.clips) {
      // States find their clips by name, so a name must stand for one clip.
      if (other.name == source.Entry().name) clip.Fail("there is a clip of this name already");
    }
    // Both lists grow together, so an index in the graph also finds the samples.
    graph.clips.push_back(source.Entry());
    clips.push_back(Sample(source, rig, clip));
  }

  Job& job;
  Script models;
  std::map<std::string, Vec3> foregrips;
  Rig rig;
  PoseBook poses;
  Graph graph;
  std::vector<SampledClip> clips;
};

// The options of a part's line are its controls, and a wrong one has failed by now.
void RejectMisspeltOptions(const Script& script) {
  for (const Statement& line : script) {
    // Skips these lines along with their children. A key's own options are still checked below,
    // but not those of its children, which name controls.
    if (line.keyword == "pose" || line.keyword == "wave" || line.keyword == "kick") continue;
    for (const Option& option : line.options) {
      if (!option.read) line.Fail("unknown option " + option.key);
    }
    if (line.keyword != "key") RejectMisspeltOptions(line.children);
  }
}

}  // namespace

void BakeMotions(Job& job) {
  const Script script = job.ReadScript();
  for (const Statement& motion : script) {
    if (motion.keyword != "motion") motion.Fail("expected motion");
    job.Emit(motion.Arg(0).text + std::string(Motion::kExtension), MotionBaker(job).Bake(motion));
  }
  // Must follow the baking: an option counts as known because something has read it, so before
  // that even correct ones would fail.
  RejectMisspeltOptions(script);
}

}  // namespace windup::bake
