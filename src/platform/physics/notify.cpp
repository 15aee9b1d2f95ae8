/*
 * Calls a physics hook on the live components of an object, each call wrapped in `Guarded`. For a
 * collider, its own object hears first and then its rigid body's.
 */
#include "platform/physics/notify.h"

#include "platform/physics/rigid_body.h"
#include "platform/world/log.h"
#include "platform/world/object.h"

namespace windup {
namespace {

template <class Call>
void CallLiveComponents(Object& object, Call&& call) {
  object.ForEachComponent([&](Component& component) {
    // Asked right before each call, so a component that an earlier hook has switched off is passed
    // over.
    if (component.IsLive()) Guarded(typeid(component).name(), [&] { call(component); });
  });
}

template <class... Event>
void NotifyWithBody(Collider& collider, Event&&... event) {
  const RigidBody* body = collider.Body();
  Notify(*collider.object, event...);
  // A body on the collider's own object has been served by the call above.
  if (body && body->object != collider.object) Notify(*body->object, event...);
}

}  // namespace

void Notify(Object& hearer, TriggerHook hook, Object& other) {
  CallLiveComponents(hearer, [&](Component& component) { (component.*hook)(other); });
}

void Notify(Object& hearer, const Contact& contact) {
  CallLiveComponents(hearer, [&](Component& component) { component.OnContact(contact); });
}

void Notify(Collider& hearer, TriggerHook hook, Object& other) { NotifyWithBody(hearer, hook, other); }

void Notify(Collider& hearer, const Contact& contact) { NotifyWithBody(hearer, contact); }

}  // namespace windup
