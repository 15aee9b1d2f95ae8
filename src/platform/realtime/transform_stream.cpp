/*
 * Writes the owner's pose into records and moves the copies after it. On a copy, `SerializeState`
 * sets the ends of a glide and `OnUpdate` advances `glided` from 0 to 1, where it rests.
 */
#include "platform/realtime/transform_stream.h"

#include "platform/realtime/realtime.h"
#include "platform/world/time.h"

namespace windup {
namespace {

// Each record starts a new glide. At a steady speed that is a steady motion, and the spare half tick hides a late
// record.
constexpr float kGlideSeconds = 1.5f / Realtime::kSendRate;

}  // namespace

void TransformStream::OnEnable() {
  awaitingFirst = true;
  glided = 1;
}

void TransformStream::OnUpdate() {
  if (glided >= 1) return;
  // A glide lasts one and a half send ticks, so a punctual next record finds it two thirds done.
  glided += Time::RealDelta() / kGlideSeconds;
  Show({Lerp(from.position, to.position, glided), Slerp(from.rotation, to.rotation, glided)});
}

void TransformStream::SerializeState(StateRecord& record) {
  Pose pose = CurrentPose();
  if (settings.position) record.CarryPosition(pose.position);
  CarryRotation(record, pose.rotation);
  if (!record.WasRead()) return;
  const bool repeated = (!settings.position || pose.position == to.position) && pose.rotation == to.rotation;
  // Restarting on an equal record would slow the glide down. Once it has ended, an equal record
  // does pass, and brings back a target that was moved meanwhile.
  if (repeated && glided < 1) return;

  // Starts from where the copy stands now, not from the old goal, so an interrupted glide does not
  // skip.
  from = CurrentPose();
  to = pose;
  const bool jumps = awaitingFirst || Distance(from.position, to.position) > settings.snapDistance;
  awaitingFirst = false;
  glided = jumps ? 1 : 0;
  if (jumps) Show(to);
}

void TransformStream::CarryRotation(StateRecord& record, Quat& rotation) const {
  const bool full = settings.turn == Turn::Full;
  const glm::bvec3 shared{full || settings.turn == Turn::Pitch, full || settings.turn == Turn::Yaw, full};
  // Angles that are not shared become 0.
  Vec3 angles = EulerAngles(rotation) * Vec3(shared);
  for (int axis = 0; axis < 3; ++axis) {
    if (shared[axis]) record.CarryAngle(angles[axis]);
  }
  rotation = Euler(angles);
}

TransformStream::Pose TransformStream::CurrentPose() const {
  const Object& target = Target();
  return settings.local ? Pose{target.LocalPosition(), target.LocalRotation()}
                        : Pose{target.Position(), target.Rotation()};
}

void TransformStream::Show(const Pose& pose) const {
  Object& target = Target();
  if (settings.position) settings.local ? target.SetLocalPosition(pose.position) : target.SetPosition(pose.position);
  if (settings.turn == Turn::None) return;
  settings.local ? target.SetLocalRotation(pose.rotation) : target.SetRotation(pose.rotation);
}

}  // namespace windup
