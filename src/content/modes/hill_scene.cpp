/*
 * Sets up king of the hill from the single "hill" marker: a point that scans for heroes, a ring
 * that shows who holds it, and a display with both teams' times. The rules get the ready-made
 * looks for neutral, red and blue in advance, for the ring and the compass alike, so a change of
 * owner is only a swap.
 */
#include "content/modes/hill_scene.h"

#include "content/heroes/asset_names.h"
#include "content/maps/add_map.h"
#include "content/modes/mode_display.h"
#include "content/modes/mode_props.h"
#include "core/layers.h"
#include "modes/hill/koth_manager.h"
#include "modes/hill/koth_point_controller.h"
#include "platform/animation/animator.h"
#include "platform/render/add_model.h"
#include "platform/render/mesh_renderer.h"

namespace windup {
namespace {

constexpr float kModelRadius = 9;
constexpr Color kNeutralColor = Rgb(0xffd23f);

void AddPoint(KothManager& rules, const Object& marker) {
  Object& point = NewObject("Point", marker.Position());
  rules.point = point;
  KothPointController& scan = point.Add<KothPointController>();
  // The marker's width is the diameter, and its depth is ignored, so the point is round.
  scan.viewRadius = marker.Scale().x / 2;
  scan.targetMask = MaskOf(kHeroLayer);

  Object& turntable = point.AddChild("Turntable");
  // The model is built with a radius of 9, so this makes the ring match the scanned area: a marker
  // 12 wide gives a radius of 6 and a scale of about 0.67.
  turntable.SetLocalScale(Vec3(scan.viewRadius / kModelRadius));
  AddModel(turntable, "props/hill_point").name = "item";
  turntable.Add<Animator>("motion/turntable");

  // Must come after the model is added, since the renderer is looked up among the children.
  rules.pointBase = turntable.GetInChildren<MeshRenderer>();
  // All three looks start from the undyed list. `Dyed` works on a copy and renames what it paints,
  // so dyeing an already dyed list would change nothing.
  const Materials& plain = rules.pointBase->materials;
  rules.emptyPointBase = Dyed(plain, kNeutralColor);
  rules.teamPointBase = {Dyed(plain, kTeamColors[kRedTeam]), Dyed(plain, kTeamColors[kBlueTeam])};
}

void AddDisplay(const MatchScene& scene, KothManager& rules) {
  const ui::Node row = ui::AddModeRow(scene, "Hill");
  rules.txtTimeOfTeams[kRedTeam] = ui::AddTeamFigure(row, "RedTime", kRedTeam, "", 112);
  const ui::Node compass = ui::AddCompass(row, "Point", "hill", ui::kCream);
  rules.txtTimeOfTeams[kBlueTeam] = ui::AddTeamFigure(row, "BlueTime", kBlueTeam, "", 112);
  rules.direcValies = compass["Arrow"];
  rules.teamPointImg = compass["Face"];
  rules.emptyPoint = ui::CompassFace(ui::kCream);
  rules.teamPoints = {ui::CompassFace(ui::kRedTeam), ui::CompassFace(ui::kBlueTeam)};

  const std::string goal = "Hold the ring under the crown until your team's time runs out";
  ui::AddGoalLine(scene, {goal, goal});
}

}  // namespace

void AddHillMode(const MatchScene& scene) {
  KothManager& rules = NewObject("KingOfTheHill").Add<KothManager>();
  scene.arena.rules = rules;
  rules.capturedSound = SoundNamed("point_captured");
  AddPoint(rules, Marker(scene.markers, "hill"));
  AddDisplay(scene, rules);
}

}  // namespace windup
