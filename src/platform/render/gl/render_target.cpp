/*
 * Makes framebuffers of a fixed size, binds them for drawing and copies their colours elsewhere.
 * The constructor binds the new framebuffer first, because the two Attach methods give storage to
 * a texture or renderbuffer and fix it to whatever is bound. A target never changes size; `Fit`
 * replaces it whole.
 */
#include "platform/render/gl/render_target.h"

#include <fmt/format.h>

#include "platform/render/graphics_error.h"

namespace windup::gl {
namespace {

constexpr int kSamples = 4;

}  // namespace

RenderTarget::RenderTarget(Kind kind, glm::ivec2 size) : size(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  switch (kind) {
    case Kind::Picture:
      AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8);
      AttachBuffer(depths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0);
      break;
    case Kind::Multisampled:
      AttachBuffer(colors, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
      AttachBuffer(depths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
      break;
    case Kind::Depth:
      AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
      // Works on the texture that AttachTexture left bound. Sampling then gives the result of a
      // comparison, as the map shader's `sampler2DShadow` needs.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
      break;
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw GraphicsError(fmt::format("the graphics driver cannot draw a picture of {}x{}", size.x, size.y));
  }
}

// Compares only the size, so each optional must keep to one kind. Replacing a target deletes its
// old texture and framebuffer.
RenderTarget& Fit(std::optional<RenderTarget>& target, RenderTarget::Kind kind, glm::ivec2 size) {
  return target && target->size == size ? *target : target.emplace(kind, size);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

// Leaves the other framebuffer bound for drawing, with the viewport unchanged. ES 3.0 copies a
// multisampled target only to a rectangle of the same size.
void RenderTarget::CopyTo(GLuint otherFramebuffer, glm::ivec2 otherSize) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, otherFramebuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, otherSize.x, otherSize.y, GL_COLOR_BUFFER_BIT,
                    otherSize == size ? GL_NEAREST : GL_LINEAR);
}

void RenderTarget::AttachTexture(GLenum attachment, GLenum format) const {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void RenderTarget::AttachBuffer(const Renderbuffer& buffer, GLenum attachment, GLenum format, int samples) const {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Clear(Color color) {
  // `glClear` obeys the depth mask, which SpritePainter leaves off.
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace windup::gl
