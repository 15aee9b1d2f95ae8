#pragma once

#include <vector>

#include "platform/world/engine.h"

namespace windup {

// On a worn model: hands its nodes over to the wearer's nodes of the same names, so that it moves with them and takes
// their size. From then on its parts lie outside its own tree, so show and remove it through this component.
class AlignBones : public Component {
 public:
  void Setup(Object& copyFromRootBone, int team);
  // Any team but red and blue changes nothing.
  void SetTeam(int team);
  void SetShown(bool shown);
  // Leaves the wearer at once, and is destroyed.
  void TakeOff();

 private:
  std::vector<Ref<Object>> ownBones;  // those that were handed over
};

}  // namespace windup
