#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rail/rail_segment.h"

namespace windup {

// A chain of segments: the source assets/maps/NAME.rail, and the asset "map_NAME/track". Both are this text:
//   piece MODEL
//   segment START HANDLE HANDLE END BANK,BANK SAMPLES
struct RailTrack {
  static constexpr std::string_view kExtension = ".rail";
  // Throws AssetError, as `Check` does.
  static std::shared_ptr<const RailTrack> Decode(std::string_view text);
  std::string Encode() const;

  // Throws AssetError unless there are segments, each starting where the one before ends, and all have the same number
  // of samples, two or more.
  void Check() const;
  float Length() const;

  std::string piece;  // the model that is bent along each segment
  std::vector<RailSegment> segments;
};

}  // namespace windup
