/*
 * Takes the tank from hidden through driving to deployed. `StartTank` shows it, wakes its health
 * and its rail follower, and begins the wait for the target; arrival leads to `Deploy`, which
 * stops the tank and hands the end scene to the rules. `started` and `deployed` each turn true
 * once and stay so, which makes repeated orders harmless.
 */
#include "modes/robots/tank_controller.h"

#include "heroes/health_controller.h"
#include "modes/rail/coasterfollower_adv.h"
#include "modes/robots/arena_robots_controller.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/realtime/net_view.h"
#include "platform/realtime/realtime.h"

namespace windup {
namespace {

// Each copy deploys where it arrives; the master's word brings along the copies that lag.
constexpr RemoteCall<> kTankDeploy{"RPC_TankDeploy", To::Others, From::Master};

constexpr float kDeployDistance = 4;
constexpr float kHatchDelay = 1.5f;  // seconds
constexpr float kFuseTime = 12;      // seconds

}  // namespace

void TankController::OnCreate() {
  healthController = object->Get<HealthController>();
  // The remote call runs the same `Deploy` as an arrival; whichever comes second finds `deployed`
  // set.
  netView->On(kTankDeploy, this, &TankController::Deploy);
}

void TankController::StartTank() {
  // Both the master client that left and its successor may have ordered it.
  if (std::exchange(started, true)) return;
  // `OnStart` hid the tank, and `Deploy` does nothing while it is inactive.
  object->SetActive(true);
  healthController->StartRun();
  coasterfollowerAdv->canMove = true;
  for (const Part part : {kTracks, kHull}) animators[part]->SetTrigger("Start");
  StartRoutine(WaitForArrival());
}

Routine TankController::WaitForArrival() {
  const Vec3 target = ArenaRobotsController::instan->targetBomb->Position();
  co_await Until([&] { return Distance(object->Position(), target) <= kDeployDistance; });
  // The master's call may have deployed this copy during the wait.
  if (deployed) co_return;
  Deploy();
  if (Current<Realtime>().IsMaster()) netView->Send(kTankDeploy);
}

void TankController::Deploy() {
  // The activity is tested first, so a call that reaches a hidden tank doesn't use up `deployed`.
  if (!object->IsActive() || std::exchange(deployed, true)) return;
  coasterfollowerAdv->canMove = false;
  healthController->HeadUI->SetActive(false);
  ArenaRobotsController::instan->DeployToEndGame(kFuseTime);
  StartRoutine(AnimateDeploy());
}

Routine TankController::AnimateDeploy() {
  // Tracks and hull go first; the hatch and the charge follow 1.5 seconds later.
  for (const Part part : {kTracks, kHull}) animators[part]->SetTrigger("Deploy");
  co_await Seconds(kHatchDelay);
  for (const Part part : {kHatch, kCharge}) animators[part]->SetTrigger("Deploy");
  // The engine falls silent before the deploy sound begins on the same source.
  audioSource->Stop();
  audioSource->PlayOnce(deploySound);
}

}  // namespace windup
