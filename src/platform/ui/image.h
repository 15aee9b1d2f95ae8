#pragma once

#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace windup {

// Shows a sprite in its object's rectangle, multiplied by `color`. Without a sprite it shows nothing.
class Image : public Graphic {
 public:
  enum class Fill { Rightward, Upward, Clockwise };  // the last starts at the top
  enum class Scaling { Fit, Cover, Stretch };        // of a picture whose shape is not the rectangle's

  explicit Image(Sprite sprite = {}) : sprite(std::move(sprite)) {}

  Sprite sprite;
  Scaling scaling = Scaling::Fit;
  Fill fill = Fill::Rightward;
  float fillAmount = 1;  // 0 to 1

  // Gives its rectangle the picture's size, one canvas unit to a pixel.
  void SetNativeSize();

  void Paint(Painter& painter) override;

 private:
  void PaintPicture(Painter& painter, const Area& area) const;
};

}  // namespace windup
