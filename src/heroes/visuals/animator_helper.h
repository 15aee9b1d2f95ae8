#pragma once

#include <string>

#include "platform/world/engine.h"

namespace windup {

class Character;
class CharacterStat;

// Passes the events of the animator on its object to the hero that the model belongs to.
class AnimatorHelper : public Component {
 public:
  void OnCreate() override;

  Ref<CharacterStat> characterStat;  // of a model that is no hero in a match

 private:
  void OnEvent(const std::string& name);
  void EndDance();

  Ref<Character> character;
};

}  // namespace windup
