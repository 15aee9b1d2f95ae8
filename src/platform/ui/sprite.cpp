/*
 * Loads a named picture on first use; equality ignores the picture where there is a path, so
 * loading does not affect it.
 */
#include "platform/ui/sprite.h"

#include "platform/assets/assets.h"

namespace windup {

bool Sprite::operator==(const Sprite& other) const {
  return path == other.path && plate == other.plate && (!path.empty() || picture == other.picture);
}

const std::shared_ptr<const Picture>& Sprite::GetPicture() const {
  if (!picture && !path.empty()) picture = LoadAsset<Picture>(path);
  return picture;
}

}  // namespace windup
