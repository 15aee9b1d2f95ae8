#pragma once

#include "platform/ui/image.h"
#include "platform/world/engine.h"

namespace windup {

// A bar that fills for show, whatever the real progress, and then hides its parent.
class LoadBarController : public Component {
 public:
  void OnStart() override { StartRoutine(Fill()); }

  Ref<Image> fill;

 private:
  Routine Fill();
};

}  // namespace windup
