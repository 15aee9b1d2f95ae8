#pragma once

#include <memory>
#include <string_view>

#include "platform/navigation/navigation.h"
#include "platform/world/component.h"
#include "platform/world/runtime.h"

namespace windup {

// Gives the agents a map's navigation mesh for as long as it is live.
class NavSurface : public Component {
 public:
  explicit NavSurface(std::string_view bytes) : mesh(std::make_shared<NavMesh>(bytes)) {}

  void OnEnable() override { Current<Navigation>().mesh = mesh; }
  void OnDisable() override {
    if (Current<Navigation>().mesh == mesh) Current<Navigation>().mesh = nullptr;
  }

 private:
  std::shared_ptr<const NavMesh> mesh;
};

}  // namespace windup
