#pragma once

#include "platform/world/engine.h"

namespace windup {

class CameraOverviewRotate;
class GUIController;

// Plays the match with a mouse. It is captured to look and fire, and free while a panel needs it, after the match, and
// until `Resume`: at the start and from Escape. Most keys are not read here: they are the shortcuts of the display's
// buttons.
class DesktopControls : public Component {
 public:
  void OnUpdate() override;
  void OnDisable() override;

  void Resume() { released = false; }

  Ref<GUIController> gUIController;
  Ref<CameraOverviewRotate> orbit;
  // Shown while only a click is missing, the one that suits the view.
  Ref<Object> resumeHint;
  Ref<Object> resumeHintThirdPerson;
  Ref<Object> resumeHintWhileDead;

 private:
  void Look();
  void Trigger(bool captured);
  void ReadTauntKeys();
  void ShowResumeHint(bool waiting);

  bool released = true;  // until the first click, which only takes the mouse
  bool firing = false;
};

}  // namespace windup
