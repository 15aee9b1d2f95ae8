#pragma once

#include <map>
#include <string>

#include "platform/world/engine.h"

namespace windup {

// A flat map with the local hero on it, and icons for tasks and bombs.
class MinimapImpostorController : public Component {
 public:
  void OnUpdate() override;

  // An icon replaces any other of the same id.
  void InitATask(Vec3 pos, const std::string& id) { AddIcon(taskIconTemplate, pos, id); }
  void InitABomb(Vec3 pos, const std::string& id) { AddIcon(timerBombIcon, pos, id); }
  // Does nothing for an unknown id.
  void CompleteATask(const std::string& id);

  Ref<Object> mPos;  // the hero's marker, which points to the right; its parent is the map
  Template taskIconTemplate;
  Template timerBombIcon;
  float ratio = 1;      // map units per world unit
  Vec3 offset = kZero;  // the world's origin on the map

 private:
  Vec3 OnMap(Vec3 place) const { return Vec3(place.x, place.z, 0) * ratio + offset; }
  void AddIcon(const Template& icon, Vec3 place, const std::string& id);

  std::map<std::string, Ref<Object>> taskIcons;
};

}  // namespace windup
