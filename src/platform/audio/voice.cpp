#include "platform/audio/voice.h"

#include <algorithm>

#include "platform/world/object.h"

namespace windup {
namespace {

constexpr float kLowestPitch = 0.05f;
constexpr float kFadingShare = 0.4f;  // of the far distance

}  // namespace

void Voice::FollowSource() {
  if (!source) return;
  position = source->positioned ? std::optional(source->object->Position()) : std::nullopt;
  sourceVolume = source->volume;
  sourcePitch = source->pitch;
  nearDistance = source->nearDistance;
  farDistance = source->farDistance;
}

// As in the open air it halves with each doubling of the distance, but then it fades out rather than lingers.
float Voice::GainAt(Vec3 ears) const {
  float gain = sourceVolume * volumeScale;
  if (const float distance = position ? Distance(*position, ears) : 0; distance > nearDistance)
    gain *= nearDistance / distance * Clamp01((farDistance - distance) / (farDistance * kFadingShare));
  return Clamp01(gain);
}

float Voice::Pitch() const { return std::max(sourcePitch * pitchScale, kLowestPitch); }

}  // namespace windup
