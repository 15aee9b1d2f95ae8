#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/assets/picture.h"
#include "platform/ui/area.h"
#include "platform/ui/plate.h"

namespace windup {

// What an `Image` shows: a picture, a plate, or nothing. A picture named by its asset path, `Sprite("ui/gear")`, is
// loaded only when it is drawn.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::string path) : path(std::move(path)) {}
  Sprite(std::shared_ptr<const Picture> picture) : picture(std::move(picture)) {}
  Sprite(const Plate& plate) : plate(plate) {}

  explicit operator bool() const { return !path.empty() || picture || plate; }
  bool operator==(const Sprite& other) const;

  const std::string& Path() const { return path; }
  const std::optional<Plate>& GetPlate() const { return plate; }
  // Null for a plate, and for a picture that is missing.
  const std::shared_ptr<const Picture>& GetPicture() const;

  // A picture with a border is sliced: the border keeps its size, one canvas unit to a pixel, and the middle stretches.
  Edges border;

 private:
  std::string path;
  std::optional<Plate> plate;
  mutable std::shared_ptr<const Picture> picture;
};

}  // namespace windup
