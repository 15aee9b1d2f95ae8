#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation/graph.h"
#include "platform/animation/pose.h"
#include "platform/animation/track.h"

namespace windup {

// What an Animator plays. Its file is binary glTF: an animation per clip, and the graph as JSON text in the extras.
struct Motion {
  static constexpr std::string_view kExtension = ".motion";
  static std::shared_ptr<const Motion> Decode(std::string_view bytes);

  static constexpr char kGraphKey[] = "graph";
  // glTF cannot hide a node, so that channel is the scale of a node whose name has this ending.
  static constexpr std::string_view kShownSuffix = ".shown";

  struct Clip {
    std::vector<Track> tracks;
    std::optional<Track> travel;
  };

  Graph graph;
  std::vector<Channel> channels;
  std::vector<Clip> clips;  // in the order of the graph's
};

}  // namespace windup
