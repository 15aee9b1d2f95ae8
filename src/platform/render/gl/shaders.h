#pragma once

#include <string_view>

#include "platform/render/gl/program.h"
#include "platform/world/math.h"

namespace windup::gl {

inline constexpr std::size_t kMostBones = 64;

// The uniform block that all shaders share, at binding 0.
struct SceneBlock {
  Mat4 toClip;
  Mat4 toShadow;
  Vec4 eye;
  Vec4 toSun;
  Vec4 sun;
  Vec4 shade;
  Vec4 tint;
  Vec4 zenith;
  Vec4 horizon;
  Vec4 fog;  // the fog's share is x * distance + y
};

// The vertex attributes' locations.
enum Attribute : GLuint { kPosition, kColor, kUv, kNormal, kBone };

// All shaders write premultiplied alpha.
extern const std::string_view kShaderPrelude;
extern const ShaderSource kMapShader;     // may define SHADOWS
extern const ShaderSource kFigureShader;  // may define SKINNED, and PICTURE or DEPTH_ONLY
extern const ShaderSource kSkyShader;
extern const ShaderSource kSpriteShader;

}  // namespace windup::gl
