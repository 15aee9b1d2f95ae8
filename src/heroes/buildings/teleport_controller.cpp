/*
 * Runs one end of a teleporter, from linking it with the other end to its effects. OnBound enters
 * it with the Engineer and joins the pair, whichever end comes first. BuildCompleted makes it work
 * and starts Activate, which brings on the spin and then the hum. Carries asks whether both ends
 * work, and Send shows a single use.
 */
#include "heroes/buildings/teleport_controller.h"

#include "heroes/buildings/building_health.h"
#include "heroes/classes/engineer_controller.h"
#include "heroes/hero.h"

namespace windup {
namespace {

constexpr float kSpinDelay = 2;    // seconds after it is built
constexpr float kHumDelay = 5.2f;  // seconds after that
constexpr float kFlashTime = 2;

}  // namespace

void TeleportController::OnCreate() {
  Building::OnCreate();
  animators[0]->OnEvent("BuildCompleted", {this, &TeleportController::BuildCompleted});
  for (const Ref<Object>& part : {onOnbuilded, effectSend, arow}) part->SetActive(false);
  ShowActive(false);
}

// Every client links its own copies of the pair.
void TeleportController::OnBound() {
  EngineerController& engineer = *character->object->Get<EngineerController>();
  (portType == kEntrance ? engineer.teleportEnter : engineer.teleportExit) = this;
  // Empty if the other end is not bound yet; that end then makes the link both ways in its own
  // OnBound.
  teleportOther = portType == kEntrance ? engineer.teleportExit : engineer.teleportEnter;
  if (teleportOther) teleportOther->teleportOther = this;
}

void TeleportController::BuildCompleted() {
  if (death) return;
  building = false;
  // Drops the bonus that BuildsBonus added during the assembly.
  animators[0]->speed = 1;
  offOnbuilded->SetActive(false);
  onOnbuilded->SetActive(true);
  health->StartRun();
  activation = StartRoutine(Activate());
  audioSource->PlayOnce(ready);
}

Routine TeleportController::Activate() {
  co_await Seconds(kSpinDelay);
  ShowActive(true);
  audioSource->PlayOnce(spinAudio);
  co_await Seconds(kHumDelay);
  audioSource->Play();
}

void TeleportController::ShowActive(bool on) {
  spin->SetActive(on);
  for (const Ref<Object>& effect : effects) effect->SetActive(on);
}

void TeleportController::OnLateUpdate() {
  // Decided anew each frame, as the other end can come and go while this one stands.
  arow->SetActive(portType == kEntrance && teleportOther && !death);
  if (!arow->IsActive()) return;
  const Vec3 way = Normalized(Flattened(teleportOther->object->Position() - arow->Position()));
  // With the exit straight above or below there is no level direction, so the arrow keeps its last
  // one.
  if (way != kZero) arow->SetRotation(LookRotation(way));
}

bool TeleportController::Carries(int heroTeam) const {
  // Holds from BuildCompleted on, without waiting for the spin that starts 2 seconds later.
  return portType == kEntrance && heroTeam == team && IsWorking() && teleportOther && teleportOther->IsWorking();
}

void TeleportController::Send() {
  // An earlier flash would hide the effect too soon: with uses at 0 and 1.5 seconds, it would go
  // out at 2 and not at 3.5.
  flash.Stop();
  flash = StartRoutine(Flash());
  audioSource->PlayOnce(send);
}

Routine TeleportController::Flash() {
  effectSend->SetActive(false);
  effectSend->SetActive(true);
  co_await Seconds(kFlashTime);
  effectSend->SetActive(false);
}

void TeleportController::Death() {
  Building::Death();
  // Otherwise a teleporter that falls within 7.2 seconds of its completion would still begin to
  // spin or hum as a wreck.
  activation.Stop();
  onOnbuilded->SetActive(false);
  ShowActive(false);
}

}  // namespace windup
