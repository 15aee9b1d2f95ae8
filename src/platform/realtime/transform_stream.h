#pragma once

#include "platform/realtime/state_stream.h"
#include "platform/world/object.h"

namespace windup {

// Shares a pose. The copies glide after it, and jump at the first record and after a teleport.
//
//   view.Observe(root.Add<TransformStream>());                           // where it stands and which way it faces
//   view.Observe(root.Add<TransformStream>(TransformStream::Aim(head)));  // how far up or down it looks
class TransformStream final : public StateStream {
 public:
  // Which part of the rotation is shared; on the copies the other angles are 0.
  enum class Turn { None, Yaw, Pitch, Full };

  struct Settings {
    Ref<Object> target;  // empty: this component's object
    bool position = true;
    Turn turn = Turn::Yaw;
    bool local = false;      // relative to the parent
    float snapDistance = 8;  // a copy that is further behind jumps
  };

  static Settings Aim(Object& target) {
    return {.target = target, .position = false, .turn = Turn::Pitch, .local = true};
  }

  TransformStream() = default;
  explicit TransformStream(Settings settings) : settings(settings) {}

  void OnEnable() override;
  void OnUpdate() override;
  void SerializeState(StateRecord& record) override;

 private:
  struct Pose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
  };

  Object& Target() const { return settings.target ? *settings.target : *object; }
  Pose CurrentPose() const;
  void Show(const Pose& pose) const;
  void CarryRotation(StateRecord& record, Quat& rotation) const;

  Settings settings;
  Pose from;
  Pose to;
  float glided = 1;  // fraction of the way
  bool awaitingFirst = true;
};

}  // namespace windup
