#pragma once

#include "platform/world/component.h"

namespace windup {

// Lets a new master client move the cart on from where its predecessor left it.
class NetworkPayloadManager : public Component {
 public:
  void OnCreate() override;

 private:
  void OnMasterChanged();
};

}  // namespace windup
