/*
 * Holds the GLSL for the map, figures, sky and sprites as pairs of vertex and pixel stages.
 * Program puts the prelude before each stage, so all share the Scene block, whose order must match
 * `SceneBlock` member for member. For the map and figures, the vertex stage works out fog and
 * surface terms that the pixel stage blends into a colour.
 */
#include "platform/render/gl/shaders.h"

// The game must also run on a software rasteriser, where every instruction per pixel counts: what can be worked out
// per vertex is.
namespace windup::gl {

// The text starts right after the bracket because `#version` must not follow a line break here.
// The std140 layout lets `SceneBlock` be uploaded as it is.
const std::string_view kShaderPrelude = R"(#version 300 es
precision highp float;
layout(std140) uniform Scene {
  mat4 toClip, toShadow;
  vec4 eye, toSun, sun, shade, tint, zenith, horizon, fog;
};
)";

// Fog is clamped per pixel, since clamping at the corners of a large triangle would bend it: with
// fog from 20 to 120 units, a depth of 70 gives 70 * 0.01 - 0.2 = 0.5. Full shadow removes the
// sun's part, scaled by `light.a`, and dims the rest by 6 to 16 percent. It fades out towards the
// edge of the shadow box. `shadowPoint` isn't divided by w, so `toShadow` must leave w at 1.
const ShaderSource kMapShader = {R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 paint;
layout(location = 2) in vec2 lightUv;
out vec4 surface;
out vec3 uvAndFog;
#ifdef SHADOWS
out vec3 shadowPoint;
#endif
void main() {
  gl_Position = toClip * vec4(position, 1);
  surface = vec4(paint.rgb * tint.rgb, paint.a);
  uvAndFog = vec3(lightUv, gl_Position.w * fog.x + fog.y);
#ifdef SHADOWS
  shadowPoint = (toShadow * vec4(position, 1)).xyz * 0.5 + 0.5;
#endif
})",
                                 R"(
uniform sampler2D picture;
in vec4 surface;
in vec3 uvAndFog;
#ifdef SHADOWS
uniform highp sampler2DShadow shadows;
in vec3 shadowPoint;
#endif
out vec4 pixel;
void main() {
  vec4 light = texture(picture, uvAndFog.xy);
#ifdef SHADOWS
  vec3 fromMiddle = abs(shadowPoint - 0.5);
  float inside = clamp((0.5 - max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z)) * 16.0, 0.0, 1.0);
  float shadow = (1.0 - texture(shadows, shadowPoint)) * inside;
  light *= 1.0 - shadow * vec4(vec3(0.16 - 0.1 * light.a), 1);
#endif
  vec3 lit = surface.rgb * (light.rgb + sun.rgb * (surface.a * light.a));
  pixel = vec4(mix(lit, horizon.rgb, clamp(uvAndFog.z, 0.0, 1.0)), 1);
})"};

// Each `mat3x4` holds the three rows of an affine matrix as its columns, so the vector stands on
// the left and a bone takes three uniform vectors, not four. The team's rim grows with depth: at
// 30 units `afar` is (30 - 12) / 36 = 0.5. With `lighting.y` at 0 the surface keeps its own colour
// but still takes fog. The picture's texels must be premultiplied for the result to be so.
const ShaderSource kFigureShader = {R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 paint;
layout(location = 2) in vec2 pictureUv;
layout(location = 3) in vec3 normal;
#ifdef SKINNED
layout(location = 4) in uint bone;
uniform mat3x4 matrix[64];
#else
const uint bone = 0u;
uniform mat3x4 matrix[1];
#endif
uniform vec4 color;
#ifndef DEPTH_ONLY
out vec4 surface;
out vec4 terms;  // facing the sun, grazing the eye, open to the sky, fog
out float afar;  // 0 near the eye to 1 where a figure is small enough to want its team's rim
const float kTeamRimFrom = 12.0;  // units from the eye
const float kTeamRimFull = 48.0;
#endif
#ifdef PICTURE
out vec2 uv;
#endif
void main() {
  mat3x4 toWorld = matrix[bone];
  vec3 place = vec4(position, 1) * toWorld;
  gl_Position = toClip * vec4(place, 1);
#ifndef DEPTH_ONLY
  vec3 outward = normalize(vec4(normal, 0) * toWorld);
  float toEye = abs(dot(outward, normalize(eye.xyz - place)));
  surface = paint * color;
  terms = vec4(dot(outward, toSun.xyz), 1.0 - toEye + 0.12 * outward.y, 0.9 + 0.13 * outward.y + 0.1 * toEye,
               clamp(gl_Position.w * fog.x + fog.y, 0.0, 1.0));
  afar = clamp((gl_Position.w - kTeamRimFrom) / (kTeamRimFull - kTeamRimFrom), 0.0, 1.0);
#endif
#ifdef PICTURE
  uv = pictureUv;
#endif
})",
                                    R"(
#ifdef DEPTH_ONLY
void main() {}
#else
uniform vec3 lighting;  // the share of the sun that arrives; 1 if lit at all; the opacity that the rim adds
uniform vec4 teamRim;   // the colour that the outline takes from afar, and how much of it
in vec4 surface;
in vec4 terms;
in float afar;
#ifdef PICTURE
uniform sampler2D picture;
in vec2 uv;
#endif
out vec4 pixel;
void main() {
  float sunny = smoothstep(-0.02, 0.3, terms.x) * (0.8 + 0.25 * terms.x);
  float rim = smoothstep(0.6, 0.95, terms.y);
  vec3 light = shade.rgb * terms.z + sun.rgb * (sunny * lighting.x);
  vec3 lit = (surface.rgb * light + (surface.rgb + 0.6) * (rim * 0.15)) * tint.rgb;
  lit = mix(lit, teamRim.rgb * tint.rgb, teamRim.a * afar * smoothstep(0.25, 0.75, terms.y));
  float alpha = min(surface.a * (1.0 + rim * lighting.z), 1.0);
  pixel = vec4(mix(mix(surface.rgb, lit, lighting.y), horizon.rgb, terms.w) * alpha, alpha);
#ifdef PICTURE
  pixel *= texture(picture, uv);
#endif
}
#endif
)"};

// Vertices 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), one triangle that covers the screen
// without a vertex buffer. It lies at the far depth, so the depth test must let equal depths pass.
// A direction whose unit height is 0.5 takes 0.125 of the horizon's colour; level or below takes
// all.
const ShaderSource kSkyShader = {R"(
uniform mat3 matrix;  // from the picture to a direction
out vec3 sight;
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  gl_Position = vec4(corner, 1, 1);
  sight = matrix * vec3(corner, 1);
})",
                                 R"(
in vec3 sight;
out vec4 pixel;
void main() {
  float low = 1.0 - max(sight.y * inversesqrt(dot(sight, sight)), 0.0);
  pixel = vec4(mix(zenith.rgb, horizon.rgb, low * low * low), 1);
})"};

// Uses its own matrix, not the scene's `toClip`, so the caller can choose another projection.
const ShaderSource kSpriteShader = {R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 paint;
layout(location = 2) in vec2 pictureUv;
uniform mat4 matrix;
out vec4 surface;
out vec2 uv;
void main() {
  gl_Position = matrix * vec4(position, 1);
  surface = paint;
  uv = pictureUv;
})",
                                    R"(
uniform sampler2D picture;
in vec4 surface;
in vec2 uv;
out vec4 pixel;
void main() { pixel = surface * texture(picture, uv); })"};

}  // namespace windup::gl
