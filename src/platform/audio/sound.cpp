/*
 * Finds the clip through the asset loader at each call; the Sound itself holds only the path.
 */
#include "platform/audio/sound.h"

#include "platform/assets/assets.h"
#include "platform/audio/sound_clip.h"

namespace windup {

std::shared_ptr<const SoundClip> Sound::Clip() const { return *this ? LoadAsset<SoundClip>(path) : nullptr; }

float Sound::Length() const {
  const auto clip = Clip();
  return clip ? clip->Length() : 0;
}

}  // namespace windup
