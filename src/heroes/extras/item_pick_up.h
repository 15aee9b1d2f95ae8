#pragma once

#include "platform/ui/image.h"
#include "platform/world/engine.h"

namespace windup {

// A circle on the screen that fills while something is being picked up.
class ItemPickUp : public Component {
 public:
  // Gives up a pickup that is still in progress a little later.
  Routine StartCheck() {
    co_await Seconds(kLongestPickup);
    if (pickuping) Defaul();
  }

  void Defaul() {
    pickuping = false;
    cicleFill->fillAmount = 0;
    cicle->SetActive(false);
  }

  Ref<Image> cicleFill;
  Ref<Object> cicle;
  bool pickuping = false;

 private:
  static constexpr float kLongestPickup = 2;  // seconds
};

}  // namespace windup
