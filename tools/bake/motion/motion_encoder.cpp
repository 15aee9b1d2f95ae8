/*
 * Packs sampled clips into a glTF file whose one scene holds a flat list of nodes and whose extras
 * carry the graph as JSON text. Each track becomes a sampler, with key times as its input and its
 * own values as its output, and a channel that points it at a node. Key times and nodes are made
 * on first request and found again by key afterwards, so tracks and clips share them.
 */
#include "bake/motion/motion_encoder.h"

#include <map>
#include <nlohmann/json.hpp>

#include "bake/kit/glb_writer.h"
#include "platform/animation/motion.h"
#include "platform/assets/gltf_space.h"

namespace windup::bake {
namespace {

using Property = Channel::Property;

class MotionEncoder : GlbWriter {
 public:
  std::string Encode(const Graph& graph, const std::vector<SampledClip>& clips) {
    file.extras = tinygltf::Value(tinygltf::Value::Object{{Motion::kGraphKey, tinygltf::Value(graph.ToJson().dump())}});
    file.scenes[0].name = "parts";  // a scene with nothing in it would be written as null
    for (size_t i = 0; i < clips.size(); ++i) {
      // A clip without tracks gets no animation, so an animation's index can differ from its
      // clip's index in the graph. The name is what ties the two together.
      if (!clips[i].empty()) AddAnimation(graph.clips[i], clips[i]);
    }
    return Bytes();
  }

 private:
  void AddAnimation(const Graph::Clip& entry, const SampledClip& clip) {
    tinygltf::Animation animation;
    animation.name = entry.name;
    for (const SampledTrack& track : clip) {
      const Property property = track.channel.property;
      tinygltf::AnimationSampler sampler;
      sampler.input = Times(track.values.size(), entry.seconds);
      sampler.output = AddValues(track);
      tinygltf::AnimationChannel channel;
      channel.sampler = Append(animation.samplers, sampler);
      // glTF has no channel path for visibility, so a Shown track is keyed as the scale of a node
      // of its own. The suffix keeps it apart from a real Scale track of the same target.
      channel.target_node =
          Node(track.channel.target + std::string(property == Property::Shown ? Motion::kShownSuffix : ""));
      channel.target_path = property == Property::Position   ? "translation"
                            : property == Property::Rotation ? "rotation"
                                                             : "scale";
      animation.channels.push_back(channel);
    }
    file.animations.push_back(std::move(animation));
  }

  int AddValues(const SampledTrack& track) {
    switch (track.channel.property) {
      case Property::Position:
        return AddAccessor(track.values, TINYGLTF_TYPE_VEC3, [](Vec4 value) { return gltf::Flip(Vec3(value)); });
      case Property::Rotation:
        return AddAccessor(track.values, TINYGLTF_TYPE_VEC4,
                           [](Vec4 value) { return ToValue(gltf::Flip(ToQuat(value))); });
      default: return AddAccessor(track.values, TINYGLTF_TYPE_VEC3, [](Vec4 value) { return Vec3(value); });
    }
  }

  int Times(size_t count, float seconds) {
    const auto [known, isNew] = times.try_emplace({count, seconds});
    if (!isNew) return known->second;
    // A single value gets the time 0 and skips the loop, so the divisor is never 0. Five values
    // over 2 seconds give 0, 0.5, 1, 1.5 and 2.
    std::vector<float> steps{0};
    while (steps.size() < count) steps.push_back(seconds * steps.size() / (count - 1));
    known->second = AddAccessor(steps, TINYGLTF_TYPE_SCALAR, [](float time) { return time; });
    // glTF requires these bounds on the times of an animation. The steps rise, so the ends are the
    // bounds, and the accessor just added is the last one.
    file.accessors.back().minValues = {steps.front()};
    file.accessors.back().maxValues = {steps.back()};
    return known->second;
  }

  // Every node rests at the origin, so that its keys are changes from the rest as they stand.
  int Node(const std::string& name) {
    const auto [known, isNew] = nodes.try_emplace(name);
    if (!isNew) return known->second;
    tinygltf::Node node;
    node.name = name;
    known->second = Append(file.nodes, node);
    file.scenes[0].nodes.push_back(known->second);
    return known->second;
  }

  std::map<std::pair<size_t, float>, int> times;
  std::map<std::string, int> nodes;
};

}  // namespace

std::string EncodeMotion(const Graph& graph, const std::vector<SampledClip>& clips) {
  return MotionEncoder().Encode(graph, clips);
}

}  // namespace windup::bake
