#pragma once

#include <string>
#include <string_view>

#include "platform/render/gl/handle.h"

namespace windup::gl {

struct ShaderSource {
  std::string_view vertex;
  std::string_view pixel;
};

// Where every program looks for its textures.
inline constexpr int kPictureUnit = 0;
inline constexpr int kShadowUnit = 1;

// A linked pair of shaders. Throws GraphicsError when the driver refuses them.
class Program {
 public:
  // `defines` are lines put before both shaders.
  explicit Program(const ShaderSource& source, std::string_view defines = "");
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(name); }

  void Use() const { glUseProgram(name); }

  // The locations of the uniforms that change from draw to draw; -1 where a program has none.
  GLint matrix = -1;
  GLint color = -1;
  GLint lighting = -1;
  GLint teamRim = -1;

 private:
  void Attach(GLenum stage, const std::string& text);

  GLuint name;
};

}  // namespace windup::gl
