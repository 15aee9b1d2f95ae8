#pragma once

#include "platform/world/object.h"

namespace windup {

// A trigger in which a team scores with the enemy's flag, wherever its own may be.
class CTFCheckWin : public Component {
 public:
  void OnTriggerEnter(Object& other) override;

  int team = 0;
};

}  // namespace windup
