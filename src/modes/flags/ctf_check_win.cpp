/*
 * Lets the master client score when an enemy flag enters the trigger during play, and then returns
 * that flag on its own client and on the others.
 */
#include "modes/flags/ctf_check_win.h"

#include "core/match/arena_manager.h"
#include "core/tags.h"
#include "heroes/character.h"
#include "heroes/character_controller_m.h"
#include "modes/flags/arena_ctf_controller.h"
#include "modes/flags/vali_controller.h"
#include "platform/realtime/realtime.h"

namespace windup {

void CTFCheckWin::OnTriggerEnter(Object& other) {
  if (!Current<Realtime>().IsMaster() || other.tag != kFlagTag || ArenaManager::instan->endGame) return;
  ValiController& flag = *other.Get<ValiController>();
  if (flag.team == team) return;

  ArenaCTFController::instan->OnCaptureDone(team);
  // The carrier must be told first, because `BackToHome` clears `hoilder`.
  if (flag.hoilder) flag.hoilder->characterController->ValiBackHome();
  flag.BackToHome();
  flag.SendBackHome();
}

}  // namespace windup
