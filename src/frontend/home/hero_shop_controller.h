#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/world/engine.h"

namespace windup {

// Acts on the animation events of the model on the stand, which is on the same object as its animator and sound source.
class HeroShopController : public Component {
 public:
  void OnCreate() override;

  void _Shoot();
  void _EndShoot() { shotIndex = 0; }
  void _Throw();
  void _EndThrow() { SetActive(thrown, false); }
  void _DanceEnd();

  Template bulletPrefap;  // hurts nobody; may be empty
  Ref<Object> thrown;     // the flame or beam of a hero who has no bullet
  std::vector<Ref<Object>> shotPoint;
  Sound shootSound;

 private:
  Ref<AudioSource> audio;
  std::size_t shotIndex = 0;
};

}  // namespace windup
