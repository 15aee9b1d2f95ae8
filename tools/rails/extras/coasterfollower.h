#pragma once

#include "platform/world/time.h"
#include "rails/extras/roller_coaster_planes.h"

namespace windup::rails {

// One more seat on a coaster's points. It waits a moment for the coaster to start, and stops whenever that does.
class Coasterfollower : public Component {
 public:
  void OnPhysicsStep() override {
    waited += kPhysicsStep;
    if (waited > kStartDelay && coaster->canMove) ride.Advance(*seatObject, coaster->points);
  }

  Ref<RollerCoasterPlanes> coaster;
  Ref<Object> seatObject;
  CoasterRide ride;

 private:
  static constexpr float kStartDelay = 0.1f;  // seconds

  float waited = 0;
};

}  // namespace windup::rails
