#pragma once

#include "platform/world/component.h"

namespace windup {

// A kill zone. A player's hero that enters it dies by its own hand.
class CheckDeath : public Component {
 public:
  void OnTriggerEnter(Object& other) override;
};

}  // namespace windup
