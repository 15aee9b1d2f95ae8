/*
 * Connects a motion's channels to real objects. The constructor finds each target by name and
 * records its present value as the rest; `Apply` later combines that rest with a pose's changes
 * and writes the result. Bindings, rest pose and channels share one index, so a missing target
 * still gets an entry.
 */
#include "platform/animation/puppet.h"

#include <algorithm>

namespace windup {
namespace {

using Property = Channel::Property;

// Nearest to the top first, so that a part of a held or worn thing never takes the place of a bone of the same name.
std::vector<Object*> LevelByLevel(Object& top) {
  std::vector<Object*> objects{&top};
  // The list grows while it is walked, hence the index: an iterator would not survive the
  // insertion. Each object's children are added behind all that is already there, which gives the
  // order by level.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const std::vector<Object*>& children = objects[i]->Children();
    objects.insert(objects.end(), children.begin(), children.end());
  }
  return objects;
}

// The search includes the top object, and the first match wins.
Object* FindTarget(const std::vector<Object*>& objects, const std::string& name) {
  if (name == Channel::kSelf) return objects.front();
  const auto found = std::find_if(objects.begin(), objects.end(), [&](Object* object) { return object->name == name; });
  return found == objects.end() ? nullptr : *found;
}

Vec4 Read(const Object& object, Property property) {
  switch (property) {
    case Property::Position: return {object.LocalPosition(), 0};
    case Property::Rotation: return ToValue(object.LocalRotation());
    case Property::Scale: return {object.LocalScale(), 0};
    case Property::Shown: break;
  }
  return Vec4(object.IsActive() ? 1 : 0);
}

// Being shown is no change relative to rest but a plain state, so its neutral value is whatever
// was found.
Vec4 NoChange(Property property, Vec4 rest) {
  switch (property) {
    case Property::Position: return Vec4(0);
    case Property::Rotation: return ToValue(kNoRotation);
    case Property::Scale: return Vec4(1);
    case Property::Shown: break;
  }
  return rest;
}

// What stands still is not touched, which spares its descendants and colliders an update.
void Write(Object& object, Property property, Vec4 rest, Vec4 value) {
  switch (property) {
    case Property::Position:
      if (const Vec3 position(rest + value); position != object.LocalPosition()) object.SetLocalPosition(position);
      break;
    case Property::Rotation:
      // Blended rotations lose their unit length, so the product is normalised before it is
      // compared and set.
      if (const Quat rotation = glm::normalize(ToQuat(rest) * ToQuat(value)); rotation != object.LocalRotation()) {
        object.SetLocalRotation(rotation);
      }
      break;
    case Property::Scale:
      // Scale is a factor: a rest of 2 and a value of 1.5 give 3.
      if (const Vec3 scale(rest * value); scale != object.LocalScale()) object.SetLocalScale(scale);
      break;
    case Property::Shown:
      // Visibility cannot be blended. In a fade from 0 to 1 the object appears once the value has
      // passed one half.
      if (const bool shown = value.x > 0.5f; shown != object.IsActive()) object.SetActive(shown);
      break;
  }
}

}  // namespace

// Must run while the objects stand at rest, since whatever they hold now is the base for each
// later pose.
Puppet::Puppet(Object& top, const std::vector<Channel>& channels) {
  const std::vector<Object*> objects = LevelByLevel(top);
  for (const Channel& channel : channels) {
    Object* target = FindTarget(objects, channel.target);
    const Vec4 rest = target ? Read(*target, channel.property) : Vec4(0);
    bindings.push_back({target, channel.property, rest});
    restPose.push_back(NoChange(channel.property, rest));
  }
}

void Puppet::Apply(const Pose& pose) const {
  // The pose needs a value for each channel, in the order given to the constructor.
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const Binding& binding = bindings[i];
    if (Object* object = binding.object.Get()) Write(*object, binding.property, binding.rest, pose[i]);
  }
}

}  // namespace windup
