#pragma once

#include <string>

#include "platform/physics/shape.h"
#include "platform/world/template.h"

namespace windup {

class Damage;

// The models are named as in the bundle "props", such as "cork". Speeds are in units per second.
Template BulletTemplate(std::string model, float speed);
Template RocketTemplate(std::string model, float speed);
Template GrenadeTemplate();
// An effect of the bundle "effects" with a sound; either name may be empty.
Template EffectTemplate(std::string effect, std::string sound = "");

// A hidden child that hurts the hit boxes that it touches while it is shown.
Damage& AddAttackVolume(Object& parent, std::string name, const char* tag, Shape shape);

}  // namespace windup
