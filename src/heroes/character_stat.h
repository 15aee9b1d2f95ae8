#pragma once

#include <cstdint>

#include "platform/world/object.h"

namespace windup {

class ClassTeamMaterial;

// A hero's figures, from its tuning record, and the places on its model where things are worn.
class CharacterStat : public Component {
 public:
  float speed = 0;
  std::uint16_t damage = 0;
  int maxHealth = 0;

  Ref<Object> helmetPos;
  Ref<Object> bone;                          // the root of the skeleton
  Ref<Object> weapon;                        // of a model that has no controller; shown again after a taunt
  Ref<Object> tauntProp;                     // the Engineer's
  Ref<ClassTeamMaterial> classTeamMaterial;  // of the model on the home screen's stand
};

}  // namespace windup
