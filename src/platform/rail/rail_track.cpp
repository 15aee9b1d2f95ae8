/*
 * Turns the text of a track into a checked `RailTrack` and back. `Decode` hands each line to
 * `ReadLine`, which adds to one track in order, and runs `Check` once at the end, because joints
 * and sample counts can only be judged across segments. `Encode` writes the same line format, with
 * points and banks rounded to hundredths, and does not call `Check` itself.
 */
#include "platform/rail/rail_track.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/assets/asset_error.h"

namespace windup {
namespace {

constexpr int kMostSamples = 1000;
// Leaves room for rounding: ends that nearly agree can round to neighbouring hundredths on all
// three axes, a gap of about 0.0173, and still count as joined.
constexpr float kWidestJoint = 0.02f;  // units
constexpr std::string_view kHeading =
    "# Written by windup-rails. A segment: its start, two handles and end; the bank at each end; its samples.\n";

std::istream& operator>>(std::istream& words, Vec3& point) { return words >> point.x >> point.y >> point.z; }

// False when the line is malformed.
bool ReadLine(std::string line, RailTrack& track) {
  // Without a '#', `find` returns npos, at which `erase` would throw; the smaller of the two is
  // then the size, and nothing is cut.
  line.erase(std::min(line.find('#'), line.size()));
  std::ranges::replace(line, ',', ' ');
  std::istringstream words(line);
  std::string keyword, rest;
  if (!(words >> keyword)) return true;
  if (keyword == "piece") {
    words >> track.piece;
  } else if (keyword == "segment") {
    RailSegment& segment = track.segments.emplace_back();
    words >> segment.start >> segment.handles[0] >> segment.handles[1] >> segment.end;
    words >> segment.banks[0] >> segment.banks[1] >> segment.samples;
  } else {
    return false;
  }
  // A failed read makes the later ones fail too, so one test covers all fifteen numbers of a
  // segment. A word left over is an error as well.
  return words && !(words >> rest);
}

// To hundredths, and never "-0".
float Rounded(float number) { return std::round(number * 100) / 100 + 0.f; }

std::string TextOf(Vec3 point) { return fmt::format("{},{},{}", Rounded(point.x), Rounded(point.y), Rounded(point.z)); }

}  // namespace

std::shared_ptr<const RailTrack> RailTrack::Decode(std::string_view text) {
  RailTrack track;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!ReadLine(line, track)) throw AssetError(fmt::format("line {} is neither a piece nor a whole segment", number));
  }
  track.Check();
  return std::make_shared<RailTrack>(std::move(track));
}

std::string RailTrack::Encode() const {
  std::string text = fmt::format("{}piece {}\n", kHeading, piece);
  for (const RailSegment& segment : segments) {
    text += fmt::format("segment {} {} {} {} {},{} {}\n", TextOf(segment.start), TextOf(segment.handles[0]),
                        TextOf(segment.handles[1]), TextOf(segment.end), Rounded(segment.banks[0]),
                        Rounded(segment.banks[1]), segment.samples);
  }
  return text;
}

void RailTrack::Check() const {
  if (piece.empty()) throw AssetError("the track names no piece");
  if (segments.empty()) throw AssetError("the track has no segment");
  const int samples = segments.front().samples;
  // Only the first count needs the range test, since the loop holds the others equal to it.
  if (samples < 2 || samples > kMostSamples) {
    throw AssetError(fmt::format("a segment needs 2 to {} samples, not {}", kMostSamples, samples));
  }
  for (size_t i = 1; i < segments.size(); ++i) {
    if (segments[i].samples != samples) {
      throw AssetError(
          fmt::format("segment {} has {} samples, but the first has {}", i + 1, segments[i].samples, samples));
    }
    if (Distance(segments[i].start, segments[i - 1].end) > kWidestJoint) {
      throw AssetError(fmt::format("segment {} does not start where the one before ends", i + 1));
    }
  }
}

float RailTrack::Length() const {
  float length = 0;
  for (const RailSegment& segment : segments) length += segment.Length();
  return length;
}

}  // namespace windup
