#pragma once

#include <vector>

#include "platform/animation/pose.h"
#include "platform/world/object.h"

namespace windup {

// The objects that a motion's channels stand for. A channel whose object is missing is passed over.
class Puppet {
 public:
  Puppet(Object& top, const std::vector<Channel>& channels);

  // The pose that leaves everything as it was found.
  const Pose& Rest() const { return restPose; }
  void Apply(const Pose& pose) const;

 private:
  struct Binding {
    Ref<Object> object;
    Channel::Property property;
    Vec4 rest{0};
  };

  std::vector<Binding> bindings;
  Pose restPose;
};

}  // namespace windup
