/*
 * Works out anew in each late update which parts of the display are shown, from the hero's state,
 * the control editor and the end of the match. Most groups follow their condition both ways, but
 * untilEnd is only ever hidden here.
 */
#include "heroes/hud/display_states.h"

#include "core/match/arena_manager.h"
#include "heroes/hero.h"
#include "heroes/hud/gui_controller.h"
#include "platform/ui/control_group.h"
#include "platform/ui/text.h"

namespace windup {
namespace {

constexpr float kOpacityBehindEditor = 0.35f;

void Show(const DisplayStates::Objects& objects, bool on) {
  for (const Ref<Object>& object : objects) object->SetActive(on);
}

void Fade(ControlGroup& group, float opacity) {
  group.opacity = opacity;
  // Anything short of full opacity also stops taking input, so a background at 0.35 cannot catch
  // the drags meant for the controls being edited.
  group.interactable = group.blocksPointers = opacity == 1;
}

}  // namespace

void DisplayStates::OnLateUpdate() {
  const GUIController& display = *gUIController;
  if (!display.character) return;
  const Character& hero = *display.character;
  const bool editing = display.customControlPanel->IsActive();
  const bool ended = display.txtResult->object->IsActive() || ArenaManager::instan->IsInClosingScene();
  const bool watching = !editing && (hero.death || hero.characterController->dancing);

  Show(whileAlive, !hero.death);
  Show(whileOnFoot, !watching);
  // The editor shows these even for a dead hero, so that they can be placed.
  Show(whileArmed, editing || (!hero.death && hero.FPSMode));
  Show(whileUnscoped, !display.sniperScope->IsActive());
  if (ended) Show(untilEnd, false);
  for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
    weaponMarks[weapon]->SetActive(weapon == hero.characterController->currentWeapon);
  }
  for (const Ref<ControlGroup>& group : background) Fade(*group, ended ? 0 : editing ? kOpacityBehindEditor : 1);
  Fade(*movableControls, ended ? 0 : 1);
  orbitArea->blocksPointers = watching;
}

}  // namespace windup
