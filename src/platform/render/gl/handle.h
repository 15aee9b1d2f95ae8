/*
 * Ties a GL object's lifetime to a C++ object: construction generates the name and destruction
 * deletes it, so the context must be current for both.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace windup::gl {

// Owns one object of the current context.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
 public:
  Handle() { Generate(1, &name); }
  // Leaves 0 behind, which GL's delete functions ignore, so the name is freed once. Declaring this
  // move also rules out copying and assignment.
  Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)) {}
  ~Handle() { Delete(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Handle<glGenSamplers, glDeleteSamplers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetSwitch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace windup::gl
