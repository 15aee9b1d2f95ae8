#pragma once

#include <optional>

#include "platform/render/gl/handle.h"
#include "platform/world/math.h"

namespace windup::gl {

// Somewhere to draw other than the window.
class RenderTarget {
 public:
  enum class Kind {
    Picture,       // `texture` holds its colours
    Multisampled,  // to be copied into a picture
    Depth,         // `texture` holds its depths, for comparing
  };

  RenderTarget(Kind kind, glm::ivec2 size);

  // Also makes all of it the viewport.
  void Bind() const;
  void CopyTo(GLuint otherFramebuffer, glm::ivec2 otherSize) const;

  const glm::ivec2 size;
  const Framebuffer framebuffer;
  const Texture texture;

 private:
  void AttachTexture(GLenum attachment, GLenum format) const;
  void AttachBuffer(const Renderbuffer& buffer, GLenum attachment, GLenum format, int samples) const;

  Renderbuffer colors;
  Renderbuffer depths;
};

// Makes the target anew unless it is of that size already.
RenderTarget& Fit(std::optional<RenderTarget>& target, RenderTarget::Kind kind, glm::ivec2 size);

// The colours and depths of the bound framebuffer.
void Clear(Color color);

}  // namespace windup::gl
