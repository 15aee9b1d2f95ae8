/*
 * Places things by their position along a rail track. PoseAt turns a place number into a position
 * and rotation, and both public functions go through it, so a place off the track fails in the
 * same way for each. BuildSweep joins copies of a cross-section at successive poses, while
 * PlaceOnTrack gives one upright matrix.
 */
#include "bake/map/trackside.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace windup::bake {
namespace {

constexpr float kSlicesPerSegment = 5;

struct Pose {
  Vec3 position;
  Quat rotation;
};

struct ProfilePoint {
  Vec3 position;
  Color color;
};

Pose PoseAt(const Statement& line, const RailTrack& track, float place) {
  if (place < 0 || place > track.segments.size()) line.Fail("that place is not on the track");
  // The end of the track belongs to the last segment: with three segments, 2.5 is segment 2 at
  // 0.5, and 3 is segment 2 at 1.
  const size_t index = std::min(static_cast<size_t>(place), track.segments.size() - 1);
  return {track.segments[index].Point(place - index), track.segments[index].Rotation(place - index)};
}

std::vector<ProfilePoint> ReadProfile(const Statement& sweep, const Palette& palette) {
  Color color = palette.Get(sweep.Arg(0));
  std::vector<ProfilePoint> profile;
  // The first colour comes round again here, which does no harm. Each point keeps the colour in
  // force when it was read.
  for (const Value& arg : sweep.args) {
    if (arg.IsWord()) {
      color = palette.Get(arg);
    } else {
      profile.push_back({Vec3(arg.Vector2(), 0), color});
    }
  }
  if (profile.size() < 2) sweep.Fail("a sweep needs two points or more");
  return profile;
}

}  // namespace

Triangles BuildSweep(const Statement& sweep, const RailTrack& track, const Palette& palette) {
  const std::vector<ProfilePoint> profile = ReadProfile(sweep, palette);
  const float from = sweep.Number("from", 0), to = sweep.Number("to", track.segments.size());
  if (to <= from) sweep.Fail("a sweep ends after it starts");
  // Rounded up, so slices are never longer than a fifth of a segment: a stretch of 2.5 segments
  // gets 13.
  const float slices = std::ceil((to - from) * kSlicesPerSegment);

  Triangles triangles;
  for (float slice = 0; slice < slices; ++slice) {
    // One slice's far end is computed just as the next one's near end, so they meet without gaps,
    // and the last lands exactly on `to`.
    const Pose near = PoseAt(sweep, track, std::lerp(from, to, slice / slices));
    const Pose far = PoseAt(sweep, track, std::lerp(from, to, (slice + 1) / slices));
    for (size_t i = 1; i < profile.size(); ++i) {
      const Vec3 left = profile[i - 1].position, right = profile[i].position;
      const Vec3 normal = Normalized(glm::cross(kForward, right - left));
      const auto corner = [&](const Pose& pose, Vec3 point) {
        // A strip takes the colour of its right-hand point and one normal across its width, which
        // keeps the profile's edges sharp.
        return Vertex{pose.position + pose.rotation * point, pose.rotation * normal, profile[i].color};
      };
      triangles.push_back({{corner(near, left), corner(far, left), corner(far, right)}});
      triangles.push_back({{corner(near, left), corner(far, right), corner(near, right)}});
    }
  }
  return triangles;
}

Mat4 PlaceOnTrack(const Statement& line, const RailTrack& track) {
  const Pose pose = PoseAt(line, track, line.Arg(0).Number());
  // Flattening the heading leaves out the track's climb, while the position keeps its height.
  return glm::translate(Mat4(1), pose.position) * glm::mat4_cast(LookRotation(Flattened(pose.rotation * kForward)));
}

}  // namespace windup::bake
