#pragma once

#include <cmath>

#include "platform/world/math.h"

// Between glTF's right-handed space and linear colours, and ours. Each `Flip` is its own inverse. Mirroring x keeps a
// figure facing +z, and reverses the order of a triangle's corners.
namespace windup::gltf {

// The key, in a node's extras, of the index of its far mesh.
inline constexpr char kFarMesh[] = "farMesh";
inline constexpr char kUnlit[] = "KHR_materials_unlit";
// The key, in a node's extras, that marks a node at the top which holds a model's top bones and is no part of the
// model: glTF wants all the joints of a skin below one node.
inline constexpr char kBoneHolder[] = "holdsTopBones";
// glTF keeps vertex colours in 0..1. A shade brighter than that, which the game draws, keeps in this attribute the
// linear red, green and blue beyond 1 that it adds to COLOR_0; other programs show COLOR_0 alone.
inline constexpr char kColorExcess[] = "_COLOR_0_EXCESS";

inline Vec3 Flip(Vec3 v) { return {-v.x, v.y, v.z}; }
inline Quat Flip(Quat q) { return {q.w, q.x, -q.y, -q.z}; }
inline Mat4 Flip(Mat4 m) {
  for (int i = 1; i < 4; ++i) {
    m[0][i] = -m[0][i];
    m[i][0] = -m[i][0];
  }
  return m;
}

inline constexpr float kGamma = 2.2f;

inline glm::vec4 ToLinear(Color c) { return {glm::pow(glm::max(Vec3(c.r, c.g, c.b), 0.f), Vec3(kGamma)), c.a}; }
inline Color FromLinear(glm::vec4 c) {
  const Vec3 shown = glm::pow(glm::max(Vec3(c), 0.f), Vec3(1 / kGamma));
  return {shown.x, shown.y, shown.z, c.a};
}

}  // namespace windup::gltf
