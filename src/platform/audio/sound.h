#pragma once

#include <memory>
#include <string>
#include <utility>

namespace windup {

class SoundClip;

// Names a sound asset, as in `Sound footStep{"sounds/scout_step"};`. Nothing is loaded until it is played.
// Playing an empty one does nothing.
class Sound {
 public:
  Sound() = default;
  explicit Sound(std::string path) : path(std::move(path)) {}

  explicit operator bool() const { return !path.empty(); }
  bool operator==(const Sound&) const = default;
  const std::string& Path() const { return path; }

  // Null when it is empty or cannot be loaded.
  std::shared_ptr<const SoundClip> Clip() const;
  // In seconds; 0 without a clip.
  float Length() const;

 private:
  std::string path;
};

}  // namespace windup
