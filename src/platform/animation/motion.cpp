/*
 * Builds a motion from the bytes of a glTF file. The graph is read and checked first, because its
 * clip entries decide which animations are looked up and by what duration key times are divided.
 * Each animation becomes tracks whose values are changes from the node's rest, and all clips share
 * one growing list of channels, so that a track's index means the same property in each of them.
 */
#include "platform/animation/motion.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/assets/gltf_file.h"
#include "platform/assets/gltf_space.h"

namespace windup {
namespace {

using Property = Channel::Property;

Channel ChannelOf(const tinygltf::Node& node, const std::string& path) {
  // The suffix decides before the path does, whichever property the file animates on such a node.
  if (node.name.ends_with(Motion::kShownSuffix)) {
    return {node.name.substr(0, node.name.size() - Motion::kShownSuffix.size()), Property::Shown};
  }
  if (path == "translation") return {node.name, Property::Position};
  if (path == "rotation") return {node.name, Property::Rotation};
  if (path == "scale") return {node.name, Property::Scale};
  throw AssetError("a motion cannot animate " + path);
}

// glTF may omit a node's transform, and the list is then empty. What is missing keeps the given
// default.
Vec4 ValueOr(const std::vector<double>& numbers, Vec4 value) {
  for (int i = 0; i < std::min<int>(4, numbers.size()); ++i) value[i] = static_cast<float>(numbers[i]);
  return value;
}

// glTF keys hold a node's whole transform, ours only the change from its rest.
Vec4 FromRest(Vec4 key, Property property, const tinygltf::Node& node) {
  switch (property) {
    case Property::Position: return {gltf::Flip(Vec3(key - ValueOr(node.translation, Vec4(0)))), 0};
    case Property::Rotation:
      // The inverse of the rest goes on the left, so that rest times change gives the key again.
      // `Puppet` multiplies in that order when it applies the pose.
      return ToValue(gltf::Flip(glm::conjugate(ToQuat(ValueOr(node.rotation, ToValue(kNoRotation)))) * ToQuat(key)));
    case Property::Scale: return key / ValueOr(node.scale, Vec4(1));
    case Property::Shown: break;
  }
  return key;
}

Track ReadTrack(const GltfFile& file, const tinygltf::AnimationSampler& sampler, const tinygltf::Node& node,
                Property property, float seconds) {
  Track track{.phases = file.Numbers(sampler.input, 1)};
  const std::vector<float> numbers = file.Numbers(sampler.output, 4);
  // Both rules are needed further on: the loop below takes four numbers per key, and a track's
  // keys must run forward in time.
  if (numbers.size() != track.phases.size() * 4 || !std::is_sorted(track.phases.begin(), track.phases.end())) {
    throw AssetError("a track needs one value per key, in order of time");
  }
  // Seconds become phases: in a clip of 2 seconds, a key at 0.5 lands on 0.25.
  for (float& phase : track.phases) phase /= seconds;
  for (std::size_t i = 0; i < numbers.size(); i += 4) {
    const Vec4 value = FromRest({numbers[i], numbers[i + 1], numbers[i + 2], numbers[i + 3]}, property, node);
    // Mixing by the full fraction returns the new value itself, but a rotation is negated if it
    // lies on the far side from the previous key. Both signs mean the same rotation, and
    // neighbouring keys now blend the short way.
    track.values.push_back(track.values.empty() ? value : Mix(property, track.values.back(), value, 1));
  }
  return track;
}

int IndexOf(const Channel& channel, std::vector<Channel>& channels) {
  const auto index = std::find(channels.begin(), channels.end(), channel) - channels.begin();
  // A new channel is appended, and the index found, the old size, is then its place.
  if (index == std::ssize(channels)) channels.push_back(channel);
  return static_cast<int>(index);
}

Motion::Clip ReadClip(const GltfFile& file, const Graph::Clip& entry, std::vector<Channel>& channels) {
  Motion::Clip clip;
  const auto animation = std::find_if(file->animations.begin(), file->animations.end(),
                                      [&](const auto& candidate) { return candidate.name == entry.name; });
  // The empty clip still takes its slot, which keeps the clips in step with the graph's.
  if (animation == file->animations.end()) return clip;  // it only takes time

  for (const tinygltf::AnimationChannel& source : animation->channels) {
    const tinygltf::Node& node = GltfFile::At(file->nodes, source.target_node);
    const Channel channel = ChannelOf(node, source.target_path);
    Track track =
        ReadTrack(file, GltfFile::At(animation->samplers, source.sampler), node, channel.property, entry.seconds);
    // Travel gets no channel, so it never enters a pose. The state machine turns it into a
    // movement of the whole object.
    if (channel == Channel{Channel::kTravel, Property::Position}) {
      clip.travel = std::move(track);
    } else {
      track.channel = IndexOf(channel, channels);
      clip.tracks.push_back(std::move(track));
    }
  }
  return clip;
}

}  // namespace

std::shared_ptr<const Motion> Motion::Decode(std::string_view bytes) {
  const GltfFile file(bytes);
  if (!file->extras.Has(kGraphKey)) throw AssetError("a motion has no graph");

  auto motion = std::make_shared<Motion>();
  motion->graph = Graph::FromJson(nlohmann::json::parse(file->extras.Get(kGraphKey).Get<std::string>()));
  for (const Graph::Clip& entry : motion->graph.clips) motion->clips.push_back(ReadClip(file, entry, motion->channels));
  return motion;
}

}  // namespace windup
