#pragma once

#include "content/match/match_scene.h"
#include "content/ui/kit.h"
#include "heroes/hud/display_states.h"
#include "heroes/hud/gui_controller.h"

// The parts from which `AddMatchDisplay` builds the screen.
namespace windup::ui {

struct Hud {
  const MatchScene& scene;
  GUIController& display;
  DisplayStates& states;

  // In the other modes nobody on the blue side has a row.
  bool HasTwoTeams() const { return scene.slot.mode != ArenaMode::Robots && scene.slot.mode != ArenaMode::Impostor; }
};

inline constexpr float kHudMargin = 16;
// The weapon's buttons, with the ammunition over them, are centred this far left of the middle of the bottom: there no
// weapon in view reaches, on any shape of screen, while the fists reach up on both sides.
inline constexpr float kWeaponColumn = -30;
inline constexpr Vec2 kWeaponButtonSize{118, 68};
inline constexpr float kWeaponButtonGap = 8;
inline constexpr float kWeaponColumnWidth = 2 * kWeaponButtonSize.x + kWeaponButtonGap;
// From the bottom to the weapon's buttons: with a mouse and keyboard their keys are shown beneath them.
inline constexpr float kReadoutsFromBottom = 32;  // with a mouse and keyboard
inline float WeaponButtonsFromBottom(const Hud& hud) { return hud.display.isMobile ? kHudMargin : kReadoutsFromBottom; }

// What tells the player something.
void AddScope(const Hud& hud, Node parent);
void AddReadouts(const Hud& hud, Node parent);

// What the player plays with.
void AddLookAreas(const Hud& hud, Node parent);
void AddMovableControls(const Hud& hud, Node parent);
void AddButtons(const Hud& hud, Node parent);

// What opens over the rest.
void AddBoard(const Hud& hud, Node parent);
void AddTauntPanel(const Hud& hud, Node parent);
void AddMatchDialogs(const Hud& hud, Node parent);
void AddRewardDialogs(Node parent, Node footer);
void AddLoadingCover(const Hud& hud, Node parent);

// A dialog that frees the mouse.
Dialog AddMatchDialog(Node parent, std::string name, std::string title, Vec2 size, const Hue& hue = kTeal);

}  // namespace windup::ui
