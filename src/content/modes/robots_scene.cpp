/*
 * Builds the parts of the robots mode and ties them to one ArenaRobotsController. AddRobotsMode
 * creates that controller first, then hangs the bomb, the tank's door, the deploy scene and the
 * tank on it, and ends with the display. The camera shake that the deploy scene returns is shared:
 * the controller's onDeploy signal and the tank's animators both trigger it. So the deploy scene
 * has to be built before the tank.
 */
#include "content/modes/robots_scene.h"

#include "content/heroes/asset_names.h"
#include "content/heroes/robot_templates.h"
#include "content/maps/add_map.h"
#include "content/maps/add_rail.h"
#include "content/modes/deploy_scene.h"
#include "content/modes/mode_display.h"
#include "core/layers.h"
#include "heroes/cameras/camera_shake.h"
#include "heroes/take_damage.h"
#include "heroes/ui_on_health_controller.h"
#include "modes/rail/coasterfollower_adv.h"
#include "modes/robots/arena_robots_controller.h"
#include "modes/robots/bomb_robots_controller.h"
#include "modes/robots/robots_display.h"
#include "modes/robots/tank_controller.h"
#include "modes/robots/tank_health_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/realtime/net_view.h"
#include "platform/render/add_model.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/effect.h"

namespace windup {
namespace {

constexpr float kBombScale = 1.3f;
// Comes to 0.975, so the lift in AddBomb and the box of side 1.95 leave the box's underside just
// at the marker.
constexpr float kBombRadius = 0.75f * kBombScale;
constexpr float kBombReach = 2.5f;

constexpr int kTankView = 21;
constexpr int kTankHealth = 5000;
constexpr float kTankSpeed = 0.035f;  // units per physics step
constexpr Vec3 kTankSize{6.6f, 5.6f, 10};
// Half of the height of 5.6, so the underside of the box lies at the tank's origin, on the rail.
constexpr Vec3 kTankCentre{0, 2.8f, 1};
constexpr float kHitBoxMargin = 0.5f;
constexpr float kBarHeight = 9;

Object& AddBomb(const Object& marker) {
  Object& root = NewObject("Bomb", marker.Position() + kUp * kBombRadius);
  Object& model = AddModel(root, "props/bomb");
  model.SetLocalScale(Vec3(kBombScale));
  AddEffect(model.Require("fuse"), "effects/fuse");

  // A layer belongs to an object, so the wide trigger sits on the root and the solid box on a
  // child with a layer of its own.
  root.SetLayer(kZoneLayer);
  BombRobotsController& bomb = root.Add<BombRobotsController>();
  bomb.sp = root.Add<Collider>(SphereShape{kBombReach}, Collider::Kind::Trigger);
  // Every client drops its own copy, so it must stay where it lands: a box, which does not roll.
  bomb.m_body = root.Add<RigidBody>();
  bomb.m_body->angularDamping = 1;
  Object& body = root.AddChild("Body");
  body.SetLayer(kRagdollLayer);
  body.Add<Collider>(BoxShape{Vec3(2 * kBombRadius)});
  return root;
}

// The canvas of 260 by 36 at a scale of 0.03 is 7.8 by 1.08 units in the world, a little wider
// than the tank.
UIOnHealthController& AddHealthBar(Object& tank) {
  Object& root = tank.AddChild("HealthBar", kUp * kBarHeight);
  Canvas& canvas = root.Add<Canvas>();
  canvas.worldSize = {260, 36};
  canvas.worldScale = 0.03f;
  UIOnHealthController& display = root.Add<UIOnHealthController>();
  display.uiLook = root;
  display.fillHealth = ui::AddProgressBar(root, "TankBar", ui::kOrange).Fill()["Fill"];
  return display;
}

// The tank gets two boxes. The trigger on the child passes hits to the health controller through
// TakeDamage, while the box on the root is solid and sits on the target layer.
void AddTankHealth(TankController& tank) {
  Object& root = *tank.object;
  TankHealthController& health = root.Add<TankHealthController>();
  health.tankController = tank;
  health.team = kBlueTeam;
  health.maxHealth = kTankHealth;
  health.hitSound = SoundNamed("hit_tick");
  health.explosion = GrandFirework("effects/finale");
  health.uIOnHealth = AddHealthBar(root);
  // Reads the object of the bar assigned just above, so these two lines can't change places.
  health.HeadUI = health.uIOnHealth->object;

  Object& hitBox = root.AddChild("HitBox");
  hitBox.SetLayer(kHitBoxLayer);
  // The margin is added to the whole size, 7.1 by 6.1 by 10.5, so the trigger stands 0.25 proud of
  // the solid box on every side and a shot meets it first.
  hitBox.Add<Collider>(BoxShape{kTankSize + kHitBoxMargin, kTankCentre}, Collider::Kind::Trigger);
  TakeDamage& hits = hitBox.Add<TakeDamage>();
  hits.healthController = health;
  hits.isTank = true;
  root.SetLayer(kTargetLayer);
  root.Add<Collider>(BoxShape{kTankSize, kTankCentre});
}

TankController& AddTank(const MatchScene& scene, CameraShake& jolt) {
  Object& root = NewObject("Tank");
  CoasterfollowerAdv& follower = AddRailRider(root, scene.slot.map);
  // At 0.035 a step, a hundred physics steps take the tank 3.5 units along the rail.
  follower.speedFactor = kTankSpeed;

  TankController& tank = root.Add<TankController>();
  tank.coasterfollowerAdv = follower;
  tank.netView = root.Add<NetView>(kTankView);
  tank.deploySound = SoundNamed("tank_deploy");
  tank.audioSource = root.Add<AudioSource>();
  tank.audioSource->clip = SoundNamed("tank_loop");
  tank.audioSource->loop = tank.audioSource->playWhenShown = true;

  Object& model = AddModel(root, "props/tank");
  root.Add<BlobShadow>(6.f, MaskOf(kGroundLayer));
  AddEffect(model.Require("smoke"), "effects/exhaust");
  AddEffect(model.Require("charge").AddChild("fuse", kUp * 1.3f), "effects/fuse_flare");
  // Four animators share one model, each with its own motion. The list must be filled before the
  // loop below, which connects whatever it holds.
  tank.animators = {model.Add<Animator>("motion/tank_hatch"), model.Add<Animator>("motion/tank_tracks"),
                    model.Add<Animator>("motion/tank_hull"), model.Add<Animator>("motion/tank_charge")};
  // The event is bound to the address of the shake, so that object has to live as long as the
  // tank's animators.
  for (const Ref<Animator>& part : tank.animators) part->OnEvent("Thump", {&jolt, &CameraShake::ShakeCamera});
  AddTankHealth(tank);
  return tank;
}

void AddDisplay(const MatchScene& scene) {
  const ui::Node row = AddDeployDisplay(scene, "Robots", "bomb");
  RobotsDisplay& display = row->Add<RobotsDisplay>();
  // These names must match the children that AddDeployDisplay gives its row.
  display.arrow = row["Arrow"];
  display.icon = row["Icon"];
  display.fill = row["Fill"];
  display.order = row["Caption"];
  // The row was built with the bomb's icon; the tank's icon and orange fill are handed over beside
  // it for the second stage.
  display.tankIcon = ui::Icon("tank");
  display.tankFill = ui::BarPlate(ui::kOrange);
  const std::string goal = "Keep the robots' bomb from the fuse box, then destroy their tank";
  ui::AddGoalLine(scene, {goal, goal});
}

}  // namespace

void AddRobotsMode(const MatchScene& scene) {
  ArenaRobotsController& rules = NewObject("Robots").Add<ArenaRobotsController>();
  scene.arena.rules = rules;
  rules.allRobots = RobotTemplates();
  rules.bomb = AddBomb(Marker(scene.markers, "bomb"));
  rules.doorTank = AddDoor(Marker(scene.markers, "tank_door"), kBlueTeam);
  CameraShake& jolt = AddDeployScene(scene, rules);
  // Has to wait for AddDeployScene, which makes the shake.
  rules.onDeploy.Connect(&jolt, &CameraShake::ShakeCamera);
  rules.tank = AddTank(scene, jolt);
  AddDisplay(scene);
}

}  // namespace windup
