#pragma once

#include "heroes/ui_on_health_controller.h"

namespace windup {

// What shows over a hero's head: its call for a medic or, in the impostor mode, its name.
UIOnHealthController& AddHeadDisplay(Object& hero, float height);

}  // namespace windup
