#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees; positive yaw turns right and positive pitch
// looks down.
namespace windup {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // red, green, blue, alpha, each 0 to 1

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};

// From 0xRRGGBB.
constexpr Color Rgb(unsigned hex, float alpha = 1) {
  return {(hex >> 16 & 0xff) / 255.f, (hex >> 8 & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha};
}

inline float Clamp01(float value) { return glm::clamp(value, 0.f, 1.f); }

// The fraction is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
  return glm::mix(from, to, Clamp01(fraction));
}

// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
inline Vec3 Flattened(Vec3 vector) { return {vector.x, 0, vector.z}; }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
// 0 to 180.
float AngleBetween(Vec3 a, Vec3 b);
// The shortest turn, -180 to 180.
float DeltaAngle(float from, float to);

// How far something that moves at `speed` under a steady `acceleration` goes in that time, with `speed` brought up
// to its end. Exact, so that a jump rises as high at any frame rate.
inline float Accelerate(float& speed, float acceleration, float seconds) {
  const float way = (speed + acceleration * seconds / 2) * seconds;
  speed += acceleration * seconds;
  return way;
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
// The fraction is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float fraction);
// Turns the direction and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float fraction);

// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
// Pitch -90 to 90, yaw and roll -180 to 180.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);

// Smooth noise from 0 to 1.
float Noise(float x, float y);

}  // namespace windup
