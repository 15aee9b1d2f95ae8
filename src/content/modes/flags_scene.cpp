/*
 * Sets up capture the flag: a stand for each team with its flag, a capture zone and a home volume,
 * then the score row. The controller holds the flags, homes and display fields in arrays indexed
 * by team, and the stands fill their part before the display fills the rest. Places come from the
 * map's "flag_" and "home_" markers.
 */
#include "content/modes/flags_scene.h"

#include "content/heroes/asset_names.h"
#include "content/maps/add_map.h"
#include "content/modes/mode_display.h"
#include "content/modes/mode_props.h"
#include "core/layers.h"
#include "core/tags.h"
#include "modes/flags/arena_ctf_controller.h"
#include "modes/flags/ctf_check_win.h"
#include "modes/flags/home_ctf_controller.h"
#include "modes/flags/vali_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/blob_shadow.h"

namespace windup {
namespace {

// Indexed by team, so that each flag has a network view of its own.
constexpr PerTeam<int> kFlagViews = {10, 11};
constexpr float kFlagReach = 2.6f;
constexpr float kCaptureReach = 2;  // with the flag's own, the radius of the stand
constexpr float kTinHeight = 1.9f;
constexpr float kTinScale = 1.7f;

// A trigger child on the zone layer; the shape is given in the space of the base.
Object& AddZone(Object& base, std::string name, Shape shape) {
  Object& zone = base.AddChild(std::move(name));
  zone.SetLayer(kZoneLayer);
  zone.Add<Collider>(std::move(shape), Collider::Kind::Trigger);
  return zone;
}

// The root carries the tag, trigger, network view and controller, while all that is seen hangs
// under "Visual", which can change without touching them.
ValiController& AddFlag(Object& base, int team) {
  Object& root = AddZone(base, "Flag", SphereShape{kFlagReach, kUp});
  root.tag = kFlagTag;
  root.Add<NetView>(kFlagViews[team]);
  ValiController& flag = root.Add<ValiController>();
  flag.team = team;
  flag.layerMask = MaskOf(kGroundLayer);
  flag.takenSound = SoundNamed("flag_taken");
  flag.droppedSound = SoundNamed("flag_dropped");

  flag.visual = root.AddChild("Visual");
  // The looks are kept off the zone layer that the root is on.
  flag.visual->SetLayer(kDefaultLayer);
  flag.visual->Add<BlobShadow>(1.5f, flag.layerMask);
  AddLunchTin(*flag.visual, team, kTinHeight, kTinScale);
  // Twice the tin's height, so the beacon starts 3.8 above the root, over the tin at 1.9.
  AddDyedModel(*flag.visual, "props/beacon", team).SetLocalPosition(kUp * 2.f * kTinHeight);
  return flag;
}

// A team scores on the stand of its own flag.
void AddStand(ArenaCTFController& rules, Object& markers, int team) {
  const Object& grounds = Marker(markers, fmt::format("home_{}", team));
  Object& base = NewObject("FlagStand", Marker(markers, fmt::format("flag_{}", team)).Position());
  rules.valies[team] = AddFlag(base, team);
  // Both spheres are raised by the same `kUp`, so flag and zone overlap once their centres are
  // less than 2.6 + 2 = 4.6 apart.
  AddZone(base, "CaptureZone", SphereShape{kCaptureReach, kUp}).Add<CTFCheckWin>().team = team;

  // The collider belongs to the stand but must cover the home marker, so its centre is the
  // difference of the two positions: a home at x 10 with a stand at x 4 gives 6. This works
  // because the stand is made with a position alone and no turn.
  const BoxShape volume{grounds.Scale(), grounds.Position() - base.Position(), grounds.Rotation()};
  HomeCTFController& home = AddZone(base, "Home", volume).Add<HomeCTFController>();
  home.team = team;
  home.boxCollider = home.object->Get<Collider>();
  rules.homes[team] = home;
}

void AddDisplay(const MatchScene& scene, ArenaCTFController& rules) {
  // Positional, by state of the flag: in place, carried, dropped.
  rules.statesSprite = {ui::Icon("lunch_tin"), ui::Icon("tin_carried"), ui::Icon("tin_dropped")};
  const ui::Node row = ui::AddModeRow(scene, "Flags");
  const auto addCompass = [&](const char* name, int team) {
    const ui::Node compass = ui::AddCompass(row, name, "lunch_tin", ui::kTeamHues[team]);
    // "Arrow" and "Icon" are the names that `AddCompass` gives its parts; renaming them there
    // breaks this lookup.
    rules.direcValies[team] = compass["Arrow"];
    rules.valiStates[team] = compass["Icon"];
  };
  addCompass("RedFlag", kRedTeam);
  rules.txtCaptureTeam[kRedTeam] = ui::AddTeamFigure(row, "RedCaptures", kRedTeam, "0", 56);
  // The goal is read once, while the scene is built, so a later change of `playTo` would not reach
  // this caption.
  ui::AddCaption(row, "PlayTo", fmt::format("first\nto {}", rules.playTo), 17).Size(52, 48);
  rules.txtCaptureTeam[kBlueTeam] = ui::AddTeamFigure(row, "BlueCaptures", kBlueTeam, "0", 56);
  addCompass("BlueFlag", kBlueTeam);
  ui::AddGoalLine(scene, {"Steal the blue briefcase and bring it to the red stand",
                          "Steal the red briefcase and bring it to the blue stand"});
}

}  // namespace

void AddFlagsMode(const MatchScene& scene) {
  ArenaCTFController& rules = NewObject("CaptureTheFlag").Add<ArenaCTFController>();
  scene.arena.rules = rules;
  rules.capturedSound = SoundNamed("flag_captured");
  for (const int team : {kRedTeam, kBlueTeam}) AddStand(rules, scene.markers, team);
  AddDisplay(scene, rules);
}

}  // namespace windup
