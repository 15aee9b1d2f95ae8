#pragma once

#include "platform/world/engine.h"

namespace windup {

// The third-person camera rig. It eases after its target, and pulls its lens in before whatever hides that; a lens
// pulled in too close leaves the target's figure out of the picture rather than show it from inside.
class CameraController : public Component {
 public:
  void OnLateUpdate() override;
  void SetCamH(Quat rotation) { cameraH->SetLocalRotation(rotation); }

  Ref<Object> targetLook;
  Ref<Object> cameraH;      // the pivot
  Ref<Object> cameraChild;  // where the lens rests
  Ref<Object> cameraC;      // the lens
  float speed = 8;          // of the easing, per second
  LayerMask layerMask = 0;  // what blocks the view
  bool freeCamera = false;  // the player turns the rig by hand

 private:
  void KeepTargetInView();
  Vec3 ClearSpot(Vec3 focus) const;
  // Where a lens that sets out from there along the way comes to.
  Vec3 Reach(Vec3 from, Vec3 way, int slides) const;
  void ShowTarget(bool shown);
};

}  // namespace windup
