#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "bake/kit/triangle.h"
#include "platform/assets/picture.h"

namespace windup::bake {

struct Shot {
  glm::ivec2 size{256};
  Vec3 view{0};               // pitch, yaw, roll: 0 looks at the figure's face, yaw 90 at its right side
  std::optional<Vec4> focus;  // a centre and a radius that fill the picture; without it, everything fits
};

// Colours with their alpha multiplied in, top row first.
struct Image {
  explicit Image(glm::ivec2 size, Color fill = Color(0)) : size(size), pixels(size.x * size.y, fill) {}

  Color& At(int x, int y) { return pixels[y * size.x + x]; }
  const Color& At(int x, int y) const { return pixels[y * size.x + x]; }
  void Draw(const Image& other, glm::ivec2 corner);
  // Puts a line of the given width, in pixels, round all that is drawn.
  void Outline(Color color, float width);
  std::shared_ptr<const Picture> ToPicture() const;

  glm::ivec2 size;
  std::vector<Color> pixels;
};

// Draws triangles in the game's shading, anti-aliased, on nothing.
Image Rasterise(Triangles triangles, const Shot& shot);

}  // namespace windup::bake
