#pragma once

#include <array>

#include "platform/audio/sound.h"
#include "platform/world/engine.h"

namespace windup {

class Animator;
class AudioSource;
class CoasterfollowerAdv;
class HealthController;
class NetView;

// The robots' tank, hidden until the timeline starts it. Every client drives its own copy along the rail, and the first
// to see it at the target deploys it for all.
class TankController : public Component {
 public:
  enum Part { kHatch, kTracks, kHull, kCharge, kPartCount };

  void OnCreate() override;
  void OnStart() override { object->SetActive(false); }

  void StartTank();
  void Deploy();

  std::array<Ref<Animator>, kPartCount> animators;
  Ref<CoasterfollowerAdv> coasterfollowerAdv;
  Ref<AudioSource> audioSource;  // the engine
  Sound deploySound;
  Ref<NetView> netView;

  Ref<HealthController> healthController;
  bool started = false;
  bool deployed = false;

 private:
  Routine WaitForArrival();
  Routine AnimateDeploy();
};

}  // namespace windup
