#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/world/engine.h"

namespace windup {

class Animator;
class AudioSource;
class BuildingHealth;
class Character;
class Collider;
class NetView;

// What sentries, dispensers and teleporters share. The Engineer's client creates one on every client and calls `Setup`;
// it then assembles itself in an animation. That client decides its upgrades and its end.
class Building : public Component {
 public:
  void OnCreate() override;

  // Binds it to the Engineer with that player id, here and on the other clients. Until then it is inert.
  void Setup(std::uint8_t characterID);
  // Hurries the first build along.
  void BuildsBonus();
  virtual void Death();

  bool IsMine() const;
  bool IsWorking() const { return isBound && !building && !death; }

  // The template

  Ref<NetView> netView;
  Ref<BuildingHealth> health;
  Ref<Collider> body;
  Ref<AudioSource> audioSource;          // its clip is the hum of a working building
  std::vector<Ref<Animator>> animators;  // by stage
  Ref<Object> dust;                      // an effect, for when it is set down and when it falls
  Sound build;
  Sound ready;

  // The match

  Ref<Character> character;  // its Engineer, who may be gone
  int team = 0;
  bool building = true;  // it is being assembled or upgraded
  bool death = false;

 protected:
  // Once it knows its Engineer, on every client.
  virtual void OnBound() {}
  void RaiseDust();

  bool isBound = false;
};

}  // namespace windup
