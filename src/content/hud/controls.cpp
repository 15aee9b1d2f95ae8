/*
 * Builds the controls of a match for touch screens and for mouse and keyboard, with `isMobile`
 * choosing between them. Touch gets a joystick, a fire button and buttons round the right thumb;
 * the desktop gets a row of buttons marked with keys, and a full-screen area that resumes play on
 * a click. `GUIController` keeps the controls it has to change, and most clicks go to it. Groups
 * are also entered in the lists of `hud.states`, such as `whileAlive` or `whileArmed`, which show
 * them according to the hero's state.
 */
#include "content/hud/hud_parts.h"
#include "content/hud/key_cap.h"
#include "heroes/cameras/camera_controller.h"
#include "heroes/cameras/camera_overview_rotate.h"
#include "heroes/cameras/free_camera_button.h"
#include "heroes/controls/custom_control.h"
#include "heroes/controls/desktop_controls.h"
#include "heroes/controls/fire_button_controller.h"
#include "heroes/controls/roate_character_drag.h"
#include "heroes/controls/touch_joystick.h"

namespace windup::ui {
namespace {

constexpr Plate kGlassDisc = WithRadius(kGlass, Plate::kRound);
constexpr float kCornerButtonSize = kTouchSize;
constexpr float kTouchActionSize = 88;
constexpr float kDesktopActionSize = 68;
constexpr float kDesktopActionGap = 14;
// Over the health at the bottom left, clear of the portrait's hat and of every weapon in view.
constexpr float kDesktopActionsFromBottom = 182;

// On a touch screen, from the bottom right corner to a button's centre: under the thumb, over the weapon.
constexpr Vec2 kFireSpot{-218, 200};
// The jump button is 108 wide and spans 30 to 138 from the right edge; the fire button, 148 wide,
// starts at 144. When moving a spot, keep the centres further apart than the two radii together:
// fire and reload are 158 apart, and need 74 + 44 = 118.
constexpr Vec2 kJumpSpot{-84, 92};
constexpr Vec2 kReloadSpot{-326, 84};
constexpr Vec2 kAbilitySpot{-76, 250};
constexpr Vec2 kScopeSpot{-160, 350};

// With a mouse and a keyboard the hero's buttons are mostly reminders of their keys, in a row over the health.
Node AddActionButton(const Hud& hud, Node parent, std::string name, std::string_view icon, Vec2 touchSpot, Key key) {
  // `touchSpot` counts on a touch screen alone. On the desktop the button is left where the row
  // puts it.
  const bool touch = hud.display.isMobile;
  const Node button = AddHudButton(parent, std::move(name), icon, touch ? kTouchActionSize : kDesktopActionSize);
  if (touch) button.CentredAt(Anchor::kBottomRight, touchSpot);
  return WithKey(button, key);
}

// Where they are added: the desktop's in the row, left to right as their keys are on the keyboard.
Node ActionsParent(const Hud& hud, Node parent) {
  // Touch buttons are placed from the screen's corner, so they go straight into `parent`; a row
  // would move them.
  if (hud.display.isMobile) return parent;
  const Node row = AddRow(parent, "Actions", kDesktopActionGap).Size(0, kDesktopActionSize).FitWidth();
  return row.At(Anchor::kBottomLeft, {kMargin, kDesktopActionsFromBottom});
}

// Adds a ring with a grip to a control that the player may move, and lists it in `customControls`.
// The ring is a child, so it travels with its control, and is 16 wider than the disc it surrounds:
// 200 round 184, and 164 round 148.
void AddLayoutHandle(const Hud& hud, Node control, std::string id, float size) {
  const Node handle = AddImage(control, id + "Handle", Plate::Ring(kYellow.face, Plate::kRound, 6)).Size(size);
  AddImage(handle, "Grip", ButtonPlate(kYellow, Plate::kRound)).Size(52).At(Anchor::kTopRight);
  AddIcon(handle["Grip"], "Icon", "move", 34).At(Anchor::kCentre, {0, 2});
  // `id` is moved from here, after the handle's name has been made from it.
  hud.display.customControls.emplace_back(handle->Add<CustomControl>(std::move(id)));
}

void AddJoystick(const Hud& hud, Node parent) {
  // Much larger than the ring, and reaching past the screen's corner: its left edge is at 166 -
  // 260 = -94 and its bottom at 190 - 230 = -40. A thumb that lands beside the ring or at the very
  // edge is still inside it.
  const Node area = AddBox(parent, "Joystick").Size(520, 460).CentredAt(Anchor::kBottomLeft, {166, 190});
  area->Add<ControlGroup>();
  TouchJoystick& joystick = area->Add<TouchJoystick>();
  joystick.colorAlpha.idleAlpha = 0.7f;
  hud.display.moveJoystick = joystick;

  const Node ring = AddImage(area, "Ring", kGlassDisc).Size(184);
  for (const auto& [arrow, side] : {std::pair("up", Anchor::kTop), std::pair("down", Anchor::kBottom),
                                    std::pair("left", Anchor::kLeft), std::pair("right", Anchor::kRight)}) {
    // The offset points from the arrow's side towards the centre, so one expression moves all four
    // arrows inwards.
    AddIcon(ring, "Arrow", arrow, 26).At(side, (Anchor::kCentre - side) * 20.f);
  }
  // Added after the ring, so that the knob lies over it.
  joystick.stick = AddImage(area, "Knob", ButtonPlate(kCream, Plate::kRound)).Size(88);
  AddLayoutHandle(hud, area, "Move", 200);
}

void AddFireButton(const Hud& hud, Node parent) {
  const Node button = AddImage(parent, "Fire", kGlassDisc).Size(148).CentredAt(Anchor::kBottomRight, kFireSpot);
  AddIcon(button, "Icon", "fire", 104);
  // The press goes through this component and not through `OnClick` as with the other buttons.
  button->Add<FireButtonController>().gUIController = hud.display;
  AddLayoutHandle(hud, button, "Fire", 164);
}

void AddWeaponButtons(const Hud& hud, Node parent) {
  const Node row = AddRow(parent, "Weapons", kWeaponButtonGap).Size(0, kWeaponButtonSize.y).FitWidth();
  row.At(Anchor::kBottom, {kWeaponColumn, WeaponButtonsFromBottom(hud)});
  hud.display.weaponButtons = row;
  for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
    const Node button = AddImage(row, fmt::format("Weapon{}", weapon), kGlass);
    // Switches as the button goes down, without waiting for the release.
    button.Size(kWeaponButtonSize.x, kWeaponButtonSize.y)->Add<Button>().clicksOnPress = true;
    // Lies between the button's glass and the weapon's icon, so it lights up the back of the
    // button without hiding the picture.
    hud.states.weaponMarks[weapon] = AddImage(button, "InHand", ButtonPlate(kYellow, kGlass.radius));
    hud.display.weaponIcons[weapon] = AddImage(button, "Icon").Fill({6, 4, 6, 8});
    // Keys count from 1 and weapons from 0: weapon 0 has key 1. The choice below knows two
    // weapons, so a further one would need a call of its own.
    WithKey(button, DigitKey(weapon + 1))
        .ClickSound("weapon_switch")
        .OnClick(hud.display, weapon == 0 ? &GUIController::SwitchWepon0 : &GUIController::SwitchWepon1);
  }
}

void AddAbilityButton(const Hud& hud, Node parent) {
  GUIController& display = hud.display;
  const Node button = AddActionButton(hud, parent, "Ability", "star", kAbilitySpot, Key::E);
  display.ultimateButton = button.OnClick(display, &GUIController::_Roll);
  // Finds the child that `AddHudButton` made, so the name must match the one given there.
  display.ultimateIcon = button["Icon"];
  const Node cover = AddImage(button, "Cooldown", Plate::Flat({Vec3(kNight), 0.72f}, Plate::kRound)).Hidden();
  // The cover is added last, and is moved to second place so that it darkens the button's first
  // child and stays under those that follow.
  cover->SetSiblingIndex(1);
  display.hideUltimateButton = cover;
  display.txtTimeUltimate = AddTitle(cover, "Seconds", "", 36).Fill();
}

// The order of the calls is the order in the desktop's row: ability, reload, scope. On a touch
// screen it has no effect on where they stand.
void AddFightButtons(const Hud& hud, Node parent) {
  GUIController& display = hud.display;
  AddWeaponButtons(hud, parent);
  const Node actions = ActionsParent(hud, parent);
  AddAbilityButton(hud, actions);
  display.reloadBtn =
      AddActionButton(hud, actions, "Reload", "reload", kReloadSpot, Key::R).OnClick(display, &GUIController::Reload);
  display.sniperScopeBtn = AddActionButton(hud, actions, "Scope", "scope", kScopeSpot, Key::MouseRight)
                               .OnClick(display, &GUIController::Scope);
}

// With a mouse and a keyboard, where the way back to the first person stands in third person.
constexpr float kBackToTheFightFromBottom = 32;

// Takes the place of the weapons' buttons.
void AddThirdPersonPanel(const Hud& hud, Node parent) {
  const Node panel = AddBox(parent, "ThirdPerson").Hidden();
  hud.display.blockPanel = panel;
  // A box inside the panel, so that two conditions can hide its contents separately: the panel
  // follows the third-person view, and this box whether the hero is alive.
  const Node alive = AddBox(panel, "Alive");
  hud.states.whileAlive.push_back(alive);

  const Node back = AddButton(alive, "FirstPerson", "Back to the fight", "crosshair", kOrange, {270, kTouchSize});
  back.OnClick(hud.display, &GUIController::CancelTPS);
  if (!hud.display.isMobile) {
    // The desktop needs no more than this button with its reminder, and returns before the touch
    // controls below.
    AddKeyCap(back.At(Anchor::kBottomRight, {-kMargin, kBackToTheFightFromBottom}), "Click")
        .CentredAt(Anchor::kBottom)
        .Floating();
    return;
  }
  back.At(Anchor::kBottom, {140, kHudMargin});
  // Uses the fire button's spot, so the same thumb looks around in third person.
  const Node look = AddImage(alive, "FreeLook", kGlassDisc).Size(112).CentredAt(Anchor::kBottomRight, kFireSpot);
  AddIcon(look, "Icon", "eye", 74);
  look->Add<FreeCameraButton>().cameraController = hud.scene.arena.cameraController;
  hud.states.whileOnFoot.push_back(look);
}

void AddCornerButtons(const Hud& hud, Node parent) {
  GUIController& display = hud.display;
  // `inward` carries the sign: positive from the left corner, negative from the right. The rows
  // fit their width to their buttons, so a button can be left out without leaving a gap.
  const auto addRow = [&](Vec2 corner, float inward) {
    return AddRow(parent, "Corner", 10).Size(0, kCornerButtonSize).FitWidth().At(corner, {inward, -kHudMargin + 3});
  };
  const auto add = [](Node row, std::string name, std::string_view icon) {
    return AddHudButton(row, std::move(name), icon, kCornerButtonSize).ClickSound("ui_click");
  };

  const Node left = addRow(Anchor::kTopLeft, kMargin);
  // Escape frees the mouse, after which this is clicked like any other button.
  add(left, "Quit", "exit").OnClick(hud.scene.arena, &ArenaManager::QuitGame);
  WithKey(add(left, "OpenSettings", "gear"), Key::O).OnClick(display, &GUIController::_OpenSetting);
  // In this mode the board's card is hidden, so neither the button nor its Tab key is offered.
  if (hud.scene.slot.mode != ArenaMode::Impostor) {
    WithKey(add(left, "OpenBoard", "board"), Key::Tab).OnClick(display, &GUIController::ToggleBoard);
  }

  const Node right = addRow(Anchor::kTopRight, -kMargin);
  const Node taunts = WithKey(add(right, "OpenTaunts", "taunt"), Key::T);
  // The taunts join `whileAlive`, while the camera's button beside them stays for a fallen hero
  // too.
  hud.states.whileAlive.push_back(taunts.OnClick(display, &GUIController::_OpenDancePanel));
  WithKey(add(right, "View", "camera"), Key::V).OnClick(display, &GUIController::SwitchSecurityCam);
}

constexpr float kResumeHintBelowCrosshair = 110;
constexpr float kResumeHintOverTheWayBack = 14;

// Starts hidden. `DesktopControls` holds the three hints made with this, one for each situation,
// and picks the one to show.
Node AddResumeHint(Node resume, std::string keys, float width) {
  const Node hint = AddImage(resume, "Hint", kGlass).Size(width, 104).Column(0);
  AddTitle(hint, "Caption", "Click to play", 38);
  AddCaption(hint, "Keys", std::move(keys), 20);
  return hint.Hidden().Pop();
}

void AddDesktopControls(const Hud& hud, Node parent, CameraOverviewRotate& orbit) {
  // Sits on the display's own object and not in this area, so hiding the area does not stop it.
  DesktopControls& desktop = hud.display.object->Add<DesktopControls>();
  desktop.gUIController = hud.display;
  desktop.orbit = orbit;

  const Node resume = AddBox(parent, "Resume");
  // The button fills the screen, and at a scale other than 1 the whole area, hints included, would
  // shrink at each press.
  resume->Add<Button>().pressedScale = 1;
  resume.OnClick(desktop, &DesktopControls::Resume);
  // Under the crosshair, clear of the notices and the goal above it; in third person clear of the hero, over the way
  // back to the fight.
  desktop.resumeHint = AddResumeHint(resume, "WASD to move, Space to jump, click to fire", 540)
                           .At(Anchor::kCentre, {0, -kResumeHintBelowCrosshair});
  // The way back starts at 32 and is `kTouchSize` high; the hint begins 14 above its top.
  constexpr Vec2 kAside{-kMargin, kBackToTheFightFromBottom + kTouchSize + kResumeHintOverTheWayBack};
  desktop.resumeHintThirdPerson =
      AddResumeHint(resume, "Hold the right button to look around", 400).At(Anchor::kBottomRight, kAside);
  // In the place of the way back, which a fallen hero lacks.
  desktop.resumeHintWhileDead = AddResumeHint(resume, "V for the next camera", 400)
                                    .At(Anchor::kBottomRight, {-kMargin, kBackToTheFightFromBottom});
}

}  // namespace

// Adds the layers that take drags over the view: first the one for turning the hero, then the
// hidden one for orbiting in third person, and on the desktop the area that resumes play over
// both.
void AddLookAreas(const Hud& hud, Node parent) {
  hud.display.roateCharacter = AddBox(parent, "Look")->Add<RoateCharacterDrag>();

  const Node thirdPerson = AddBox(parent, "Overview").Hidden();
  hud.display.roateTPS = thirdPerson;
  CameraOverviewRotate& orbit = thirdPerson->Add<CameraOverviewRotate>();
  // Read once, here, so the arena must have its camera controller before the controls are built.
  orbit.offset = hud.scene.arena.cameraController->cameraH;
  hud.states.orbitArea = thirdPerson->Add<ControlGroup>();

  if (!hud.display.isMobile) AddDesktopControls(hud, parent, orbit);
}

// Holds the two controls that have layout handles. They are in separate boxes because a hero can
// be on foot without being armed, and each box follows its own list.
void AddMovableControls(const Hud& hud, Node parent) {
  if (!hud.display.isMobile) return;
  const Node onFoot = AddBox(parent, "OnFoot");
  const Node armed = AddBox(parent, "Armed");
  hud.states.whileOnFoot.push_back(onFoot);
  hud.states.whileArmed.push_back(armed);
  AddJoystick(hud, onFoot);
  AddFireButton(hud, armed);
}

// The fight buttons share one box, which `whileArmed` can hide as a whole. The third-person panel
// and the corner buttons are added outside it, so they remain when it goes.
void AddButtons(const Hud& hud, Node parent) {
  const Node armed = AddBox(parent, "FightButtons");
  hud.states.whileArmed.push_back(armed);
  AddFightButtons(hud, armed);
  AddThirdPersonPanel(hud, parent);
  AddCornerButtons(hud, parent);
  // The desktop has no button for jumping; its hint names Space instead.
  if (!hud.display.isMobile) return;
  const Node jump = AddHudButton(parent, "Jump", "jump", 108).CentredAt(Anchor::kBottomRight, kJumpSpot);
  hud.states.whileOnFoot.push_back(jump.OnClick(hud.display, &GUIController::Jump));
}

}  // namespace windup::ui
