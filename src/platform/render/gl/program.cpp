/*
 * Builds a GL program from two shader texts, throwing the driver's log if a stage fails to compile
 * or the pair fails to link. Uniform locations are looked up after linking, since they don't exist
 * before. The new program is left in use.
 */
#include "platform/render/gl/program.h"

#include <fmt/format.h>

#include "platform/render/gl/shaders.h"
#include "platform/render/graphics_error.h"

namespace windup::gl {
namespace {

template <class GetLog>
[[noreturn]] void Fail(GLuint object, GetLog getLog) {
  char log[512] = "";
  getLog(object, sizeof log, nullptr, log);
  throw GraphicsError(fmt::format("the graphics driver refuses a shader: {}", log));
}

}  // namespace

Program::Program(const ShaderSource& source, std::string_view defines) : name(glCreateProgram()) {
  // `#version` must come first, so the defines go between the prelude and the shader.
  Attach(GL_VERTEX_SHADER, fmt::format("{}{}{}", kShaderPrelude, defines, source.vertex));
  Attach(GL_FRAGMENT_SHADER, fmt::format("{}{}{}", kShaderPrelude, defines, source.pixel));
  glLinkProgram(name);
  GLint linked = 0;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) Fail(name, glGetProgramInfoLog);

  matrix = glGetUniformLocation(name, "matrix");
  color = glGetUniformLocation(name, "color");
  lighting = glGetUniformLocation(name, "lighting");
  teamRim = glGetUniformLocation(name, "teamRim");
  // Samplers are set on the program in use; a shader without one gives location -1, which GL
  // ignores.
  Use();
  glUniform1i(glGetUniformLocation(name, "picture"), kPictureUnit);
  glUniform1i(glGetUniformLocation(name, "shadows"), kShadowUnit);
}

void Program::Attach(GLenum stage, const std::string& text) {
  const GLuint shader = glCreateShader(stage);
  const char* start = text.c_str();
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) Fail(shader, glGetShaderInfoLog);
  glAttachShader(name, shader);
  // Only marks the shader for deletion: it lives on while attached to the program.
  glDeleteShader(shader);
}

}  // namespace windup::gl
