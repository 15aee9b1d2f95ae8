#pragma once

#include "platform/physics/collider.h"

// Delivers the physics hooks: to the live components of an object, or of a collider's object and its rigid body's.
namespace windup {

using TriggerHook = void (Component::*)(Object& other);

void Notify(Object& hearer, TriggerHook hook, Object& other);
void Notify(Collider& hearer, TriggerHook hook, Object& other);
void Notify(Object& hearer, const Contact& contact);
void Notify(Collider& hearer, const Contact& contact);

}  // namespace windup
