#pragma once

#include <vector>

#include "platform/assets/material.h"
#include "rails/extras/coaster_ride.h"

namespace windup::rails {

// A simple coaster: its object's children are a ring of points, joined by flat quads, round which a seat rides.
class RollerCoasterPlanes : public Component {
 public:
  void OnStart() override;
  void OnPhysicsStep() override;

  Ref<Object> seatObject;
  bool canMove = true;
  CoasterRide ride;

  bool hidepoints = false;  // what the first three children of each point show
  bool showPath = true;
  Ref<Object> pathcontainer;
  Material matLin;
  float railWidht = 1;  // to either side of a point, along its forward axis

  std::vector<Ref<Object>> points;

 private:
  void AddQuad(const Object& from, const Object& to);
};

}  // namespace windup::rails
