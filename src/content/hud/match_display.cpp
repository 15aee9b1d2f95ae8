/*
 * Puts together the local player's match screen from two canvases made here and the overlay that
 * the scene already holds. The controllers are created and linked first, because the builders that
 * follow store nodes in them.
 */
#include "content/hud/match_display.h"

#include "content/buildings/build_panel.h"
#include "content/hud/hud_parts.h"
#include "platform/world/device.h"

namespace windup {
namespace {

// A higher number lies in front, so panels cover the overlay, and the overlay covers the display.
enum CanvasOrder { kDisplayOrder = 0, kOverlayOrder = 10, kPanelOrder = 20 };

ui::Node AddGroup(ui::Node parent, std::string name) {
  const ui::Node group = ui::AddBox(parent, std::move(name));
  group->Add<ControlGroup>();
  return group;
}

}  // namespace

Object& NewMatchOverlay() {
  const ui::Node overlay = ui::NewCanvas("Overlay", kOverlayOrder);
  overlay->Add<ControlGroup>();
  return *overlay;
}

void AddMatchDisplay(const MatchScene& scene) {
  const ui::Node screen = ui::NewCanvas("Display", kDisplayOrder);
  const ui::Hud hud{scene, screen->Add<GUIController>(), screen->Add<DisplayStates>()};
  scene.arena.gUIController = hud.states.gUIController = hud.display;
  // Must be set before any builder runs: several read isMobile to choose positions, buttons and
  // key caps.
  hud.display.isMobile = Current<Device>().touchScreen;

  AddScope(hud, screen);
  const ui::Node looking = AddGroup(screen, "LookAreas");
  const ui::Node movable = AddGroup(screen, "MovableControls");
  const ui::Node fixed = AddGroup(screen, "FixedControls");
  // The nodes listed here have a ControlGroup each, the overlay from NewMatchOverlay. The movable
  // controls are kept apart so that they can be handled separately.
  hud.states.background = {looking, fixed, ui::Node(scene.overlay)};
  hud.states.movableControls = movable;
  AddLookAreas(hud, looking);
  AddMovableControls(hud, movable);
  AddReadouts(hud, fixed);
  AddButtons(hud, fixed);
  hud.display.functionPanel = AddBuildPanel(scene.overlay);

  const ui::Node panels = ui::NewCanvas("Panels", kPanelOrder);
  AddBoard(hud, panels);
  // The footer is looked up by name, so AddBoard has to fill the canvas first.
  AddRewardDialogs(panels, panels["Footer"]);
  AddTauntPanel(hud, panels);
  AddMatchDialogs(hud, panels);
  AddLoadingCover(hud, panels);
}

}  // namespace windup
