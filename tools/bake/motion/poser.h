#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/motion/control.h"
#include "platform/animation/pose.h"
#include "platform/assets/model.h"

namespace windup::bake {

struct Rig {
  Model figure;           // empty for a motion of plain objects
  Vec3 foregrip = kZero;  // of the weapon in its `grip`
};

// Turns a stance into plain positions and rotations, bending limbs to where their ends should be. The channels depend
// only on which controls the stance has.
class Poser {
 public:
  Poser(const Rig& rig, const Stance& stance, const Statement& clip);

  std::vector<std::pair<Channel, Vec4>> Channels() const;

 private:
  struct Place {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
  };

  // Changes from the rest.
  struct Part {
    std::optional<Vec3> offset;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;
    std::optional<float> shown;
  };

  void SetPlainly(const Control& control, Vec3 value);
  void SolveEnd(const std::string& part);
  void Reach(int hand);
  void Step(int foot);
  void Hold(int hand);
  void BendLimb(int end, Vec3 goal, float extraLength, float kneeSign);
  void TurnTo(int node, Quat rotation);
  Vec3 Foregrip(int hand) const;
  Vec3 Palm() const;

  bool Has(int node, Control::Kind kind) const { return stance.contains({NodeAt(node).name, kind}); }
  Vec3 Get(int node, Control::Kind kind) const { return ValueOf({NodeAt(node).name, kind}, stance); }
  int NodeOf(const std::string& part) const;
  const ModelNode& NodeAt(int node) const;
  int ParentOf(int node) const { return NodeAt(node).parent; }
  // In the space of the figure's top bone, which may move as a whole.
  Place PlaceOf(int node) const;

  const Rig& rig;
  const Stance& stance;
  const Statement& clip;
  std::map<std::string, Part> parts;
};

}  // namespace windup::bake
