/*
 * Stores each pose relative to the parent and works out the world pose only when it is read.
 * Setters mark the object and its descendants as moved; the first reading after that refreshes the
 * cached pose, parents first, and raises its version.
 */
#include "platform/world/object.h"

namespace windup {

void Object::SetLocalPosition(Vec3 position) {
  local.position = position;
  MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  local.rotation = rotation;
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  local.scale = scale;
  MarkMoved();
}

void Object::SetLocalPose(Vec3 position, Quat rotation) {
  local.position = position;
  local.rotation = rotation;
  MarkMoved();
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  // The conjugate undoes the parent's unit rotation, and normalizing keeps rounding errors from
  // building up over repeated turns.
  SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Object::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
  const Transform& own = Global();
  // Scale, then rotation, then position: with position 10, scale 2 and no rotation, 1 becomes 12.
  // ToLocal undoes these in reverse.
  return own.position + own.rotation * (own.scale * localPoint);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Transform& own = Global();
  return glm::conjugate(own.rotation) * (worldPoint - own.position) / own.scale;
}

Mat4 Object::Matrix() const {
  const Transform& own = Global();
  Mat4 matrix = glm::mat4_cast(own.rotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= own.scale[axis];
  matrix[3] = Vec4(own.position, 1);
  return matrix;
}

void Object::LookAt(Vec3 point, Vec3 up) {
  // A point at the object's own position gives no direction, and the rotation stays.
  if (const Vec3 direction = Normalized(point - Position()); direction != kZero)
    SetRotation(LookRotation(direction, up));
}

std::uint32_t Object::PoseVersion() const {
  // Brings the pose up to date first, so that a pending move is counted.
  Global();
  return poseVersion;
}

// The descendants of a moved object are always marked too.
void Object::MarkMoved() {
  // Already marked means nobody has read the pose since, so the descendants are marked and OnMoved
  // has been called.
  if (std::exchange(moved, true)) return;
  if (reportsMoves) ForEachComponent([](Component& component) { component.OnMoved(); });
  for (Object* child : children) child->MarkMoved();
}

void Object::RefreshGlobal() const {
  global = local;
  if (parent) {
    // ToWorld refreshes the parent's cache, which the next two lines read directly, so it must
    // come first.
    global.position = parent->ToWorld(local.position);
    global.rotation = parent->global.rotation * local.rotation;
    global.scale *= parent->global.scale;
  }
  moved = false;
  // Several moves between two readings raise the version once.
  ++poseVersion;
}

}  // namespace windup
