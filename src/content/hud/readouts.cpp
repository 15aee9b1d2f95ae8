/*
 * Builds what the player reads during a match: clock, team portraits, connection, health,
 * ammunition, crosshair, notices and the scope view. Texts start empty, and their nodes are handed
 * to GUIController, ArenaManager or AmmoCouter to be filled in later. Ammunition and crosshair
 * share one parent in the whileArmed list, so they come and go together, while the clock, health
 * and notices stay outside it. AddScope is a separate entry point because the scope goes onto the
 * screen before the control groups.
 */
#include "content/hud/hud_parts.h"
#include "heroes/hud/ammo_couter.h"
#include "platform/animation/animator.h"

namespace windup::ui {
namespace {

constexpr Vec2 kClockSize{164, 58};
constexpr float kAvatarSize = 50;
constexpr Color kScopeBlack = Rgb(0x17121d);
// On a touch screen the width also sets the place: -30 - (244 + 270) / 2 - 8 = -295. The box then
// ends at -160, 8 short of the weapon's buttons, which begin at -152.
constexpr Vec2 kHealthSize{270, 96};
// On a touch screen, left of the weapon's buttons.
constexpr float kTouchHealthAt = kWeaponColumn - (kWeaponColumnWidth + kHealthSize.x) / 2 - 8;
// 68 + 10 = 78, so the ammunition sits 94 above the bottom on a touch screen and 32 + 78 = 110
// with a keyboard.
constexpr float kAmmoOverWeapons = kWeaponButtonSize.y + 10;

constexpr Plate AvatarPlate(const Hue& hue) {
  return {.radius = 13, .top = hue.light, .bottom = hue.face, .rim = hue.rim, .rimWidth = 3};
}

// Rows are counted through both teams: team 0 has rows 0 to kTeamSize - 1 and team 1 carries on
// from kTeamSize. The controller's arrays must use the same numbering. They hold the portrait,
// while the hidden node is the frame around it, so a row appears once its frame is shown.
void AddTeamAvatars(const Hud& hud, Node bar, int team) {
  const Node side = AddRow(bar, "Team", 3).Size(0, kAvatarSize).FitWidth();
  for (int row = team * kTeamSize; row < (team + 1) * kTeamSize; ++row) {
    const Node slot = AddImage(side, "Slot", AvatarPlate(kTeamHues[team])).Size(kAvatarSize).Hidden();
    const Node avatar = AddImage(slot, "Avatar").Fill(3);
    const Node cover = AddImage(avatar, "Dead", Plate::Flat({Vec3(kNight), 0.74f}, 10)).Hidden();
    hud.display.heroAvatasInMatch[row] = avatar;
    hud.display.hideAvatas[row] = cover;
    // The seconds are a child of the dark cover, so they can be seen only while the cover is.
    hud.display.txtTimeLeftPlayers[row] = AddTitle(cover, "Seconds", "", 26).Fill();
  }
  const float fromCentre = kClockSize.x / 2 + 8;
  const bool onLeft = team == windup::kRedTeam;
  // The side starts 164 / 2 + 8 = 90 from the middle. A pivot of 1 on the left and 0 on the right
  // pins the inner edge there, so the row widens away from the clock as frames appear.
  side.At(Anchor::kCentre, {onLeft ? -fromCentre : fromCentre, 0}).Get<Rect>().pivot.x = onLeft ? 1 : 0;
}

void AddTopBar(const Hud& hud, Node parent) {
  const Node bar = AddBox(parent, "TopBar").AlongTop(kClockSize.y, {0, kHudMargin, 0, 0});
  const Node clock = AddImage(bar, "Clock", kGlass).Size(kClockSize.x, kClockSize.y);
  const Node time = AddTitle(clock, "Time", "", 38).Fill({10, 0});
  // One node serves two owners: the display writes the time into it and the arena plays its pulse.
  hud.display.txtTime = time;
  hud.scene.arena.timeAnimator = time->Add<Animator>("motion/pulse");
  for (int team = 0; team < kTeamCount; ++team) AddTeamAvatars(hud, bar, team);

  const Node status = AddRow(parent, "Status", 8).Size(0, 22).FitWidth();
  status.At(Anchor::kBottomLeft, {kHudMargin + 8, 3});
  AddIcon(status, "Signal", "wifi", 20);
  hud.display.txtPing = AddCaption(status, "Ping", "", 15).Size(52, 22).Align(Anchor::kLeft);
  hud.display.txtVersion = AddCaption(status, "Version", "", 13);
}

void AddHealth(const Hud& hud, Node parent) {
  const Node health = AddBox(parent, "Health").Size(kHealthSize.x, kHealthSize.y);
  hud.display.isMobile ? health.At(Anchor::kBottom, {kTouchHealthAt, kHudMargin})
                       : health.At(Anchor::kBottomLeft, {kMargin, kReadoutsFromBottom});

  // The frame (96) and the plate (200) overlap by 26 in the box of 270. What lies on the plate
  // therefore starts further in than 26: the track at 34, the icon at 36, the amount at 78.
  const Node plate = AddImage(health, "Plate", kTintable).Size(200, 72).At(Anchor::kBottomRight);
  hud.display.bgrHealth = plate;
  AddIcon(plate, "Icon", "heart", 36).At(Anchor::kTopLeft, {36, -6});
  hud.display.txtHealth = AddTitle(plate, "Amount", "", 38).Fill({78, 2, 14, 26}).Align(Anchor::kLeft);
  const Node track = AddImage(plate, "Track", Plate::Flat(kNight, Plate::kRound)).AlongBottom(14, {34, 0, 12, 12});
  hud.display.healthFill = AddImage(track, "Fill", Plate::Flat(kWhite, Plate::kRound)).Fill(2.5f);

  // The upper half of the portrait, with its hat reaching over the frame.
  const Node frame = AddImage(health, "Frame", ButtonPlate(kCream)).Size(96, 88).At(Anchor::kBottomLeft);
  // The window is 88 + 30 - 10 = 108 high and the portrait 170, so clipping cuts off the lower
  // part.
  const Node window = AddBox(frame, "Window").Fill({3, -30, 3, 10}).Clipped();
  hud.display.avt = AddImage(window, "Avatar").Size(170).At(Anchor::kTop, {0, 4});
}

void AddAmmo(const Hud& hud, Node parent) {
  const Node plate = AddImage(parent, "Ammo", kTintable).Size(176, 58).Hidden();
  // Over the weapon's buttons, where no weapon in view reaches on any shape of screen.
  plate.At(Anchor::kBottom, {kWeaponColumn, WeaponButtonsFromBottom(hud) + kAmmoOverWeapons});
  AmmoCouter& ammo = plate->Add<AmmoCouter>();
  hud.display.ammoCouter = ammo;
  ammo.bgr = plate;
  AddIcon(plate, "Icon", "ammo", 38).At(Anchor::kLeft, {10, 3});

  constexpr Edges kBesideIcon{50, 0, 12, 6};
  // The single number and the pair fill the same space, so only one of them should be shown at a
  // time. The single title is both the node to show and the text to write, whereas the pair has a
  // row for the first and two titles for the second.
  const Node single = AddTitle(plate, "Single", "", 36).Fill(kBesideIcon);
  ammo.ammo0 = single;
  ammo.txtAmmoSingle = single;
  const Node pair = AddRow(plate, "Pair", 4).Fill(kBesideIcon);
  ammo.ammo1 = pair;
  ammo.txtAmmo20 = AddTitle(pair, "Clip", "", 36);
  AddTitle(pair, "Slash", "/", 22);
  ammo.txtAmmo21 = AddTitle(pair, "Reserve", "", 24);
}

void AddCrosshair(const Hud& hud, Node parent) {
  // Two lists govern the crosshair: its parent is in whileArmed and it is itself in whileUnscoped.
  hud.states.whileUnscoped.push_back(AddIcon(parent, "Crosshair", "sight", 46));
  hud.display.hitMark = AddIcon(parent, "HitMark", "hit", 62).Tint(kGoldInk).Hidden().Pop();
}

void AddNotices(const Hud& hud, Node parent) {
  // The notice reaches from 66 to 118 above the centre and the respawn text from 120 to 180, so
  // both can show at once.
  hud.display.txtKilled = AddTitle(parent, "Notice", "", 36).Size(900, 52).At(Anchor::kCentre, {0, 92}).Hidden().Pop();
  hud.display.txtTimeRespawn =
      AddTitle(parent, "Respawn", "", 44).Size(600, 60).At(Anchor::kCentre, {0, 150}).Tint(kGoldInk).Hidden().Pop();
}

}  // namespace

void AddScope(const Hud& hud, Node parent) {
  const Node scope = AddBox(parent, "ScopeView").Hidden();
  hud.display.sniperScope = scope;
  const Node lens = AddImage(scope, "Lens", Sprite("ui/spyglass")).Between(Anchor::kBottom, Anchor::kTop);
  // Takes the width from the height. In a view of 1600 by 900 the lens is 900 wide and leaves 350
  // on either side for the black plates.
  lens.Get<Rect>().square = true;
  // Wider than any screen, and just over the lens's edge.
  AddImage(lens, "Left", Plate::Flat(kScopeBlack, 0))
      .Between(Anchor::kBottomLeft, Anchor::kTopLeft, {-2000, -2, -2, -2});
  AddImage(lens, "Right", Plate::Flat(kScopeBlack, 0))
      .Between(Anchor::kBottomRight, Anchor::kTopRight, {-2, -2, -2000, -2});
}

void AddReadouts(const Hud& hud, Node parent) {
  AddTopBar(hud, parent);
  AddHealth(hud, parent);
  const Node armed = AddBox(parent, "WeaponReadouts");
  hud.states.whileArmed.push_back(armed);
  AddAmmo(hud, armed);
  AddCrosshair(hud, armed);
  AddNotices(hud, parent);
}

}  // namespace windup::ui
