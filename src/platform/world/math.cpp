/*
 * Vector, angle and rotation helpers that give defined results where the plain formulas would
 * divide by zero or lose their direction. Most build on Normalized, whose zero result marks a
 * vector without direction, and the rotation helpers share AngleAxis and FromToRotation.
 */
#include "platform/world/math.h"

#include <cmath>
#include <glm/gtc/noise.hpp>

namespace windup {
namespace {

constexpr float kTiny = 1e-6f;

Vec3 AnyPerpendicular(Vec3 direction) {
  // A direction close to the x axis would give a cross product near zero with kRight, so it is
  // crossed with kUp.
  return glm::normalize(glm::cross(direction, std::abs(direction.x) < 0.9f ? kRight : kUp));
}

}  // namespace

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : kZero;
}

float AngleBetween(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

// From 350 to 10 the difference is -340, whose remainder is 20: a short turn to the right.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The lower bound of kTiny also keeps a zero distance out of the division.
  return distance <= std::max(maxStep, kTiny) ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped. Rounding can lift it just above 1, where acos has no result.
  const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.f)));
  return degrees <= maxDegrees ? to : Slerp(from, to, maxDegrees / degrees);
}

Quat Slerp(Quat from, Quat to, float fraction) { return glm::normalize(glm::slerp(from, to, Clamp01(fraction))); }

Vec3 Slerp(Vec3 from, Vec3 to, float fraction) {
  // Without two directions there is nothing to turn between, so the vectors are blended straight.
  if (Normalized(from) == kZero || Normalized(to) == kZero) return Lerp(from, to, fraction);
  const Vec3 direction = Slerp(kNoRotation, FromToRotation(from, to), fraction) * Normalized(from);
  return direction * Lerp(glm::length(from), glm::length(to), fraction);
}

Quat Euler(float pitch, float yaw, float roll) {
  return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const Vec3 forward = rotation * kForward;
  const Vec3 right = rotation * kRight;
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = std::atan2(-forward.y, level);
  // Straight up or down, yaw and roll are the same turn.
  if (level < 1e-4f) return glm::degrees(Vec3(pitch, std::atan2(-right.z, right.x), 0));
  return glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, (rotation * kUp).y)));
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  const Vec3 x = Normalized(glm::cross(up, z));
  // Looking along the up vector leaves no sideways axis, so the shortest turn from kForward is
  // taken.
  if (x == kZero) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  // One plus the cosine, with the cross product, normalizes to half the angle: for 90 degrees both
  // parts have length 1, and w becomes 0.707, the cosine of 45. A zero vector gives no rotation.
  const float w = 1 + glm::dot(a, b);
  // Opposite directions have no cross product to turn about, so any perpendicular axis serves.
  if (w < kTiny) return AngleAxis(180, AnyPerpendicular(a));
  return glm::normalize(Quat(w, glm::cross(a, b)));
}

float Noise(float x, float y) { return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y))); }

}  // namespace windup
