/*
 * Holds the recipes for the sentry, the dispenser and the two ends of a teleporter. `AddBuilding`
 * lays the base they share: networking, controller, body, sounds, health and a hit box. `AddTower`
 * builds on it for the two that have stages, which are then appended in order, so that a stage's
 * index is its place in `refrences`. A teleporter has a single model instead. `BuildingTemplates`
 * ties each recipe to the path of its kind.
 */
#include "content/buildings/building_templates.h"

#include "content/heroes/asset_names.h"
#include "content/heroes/projectiles.h"
#include "core/layers.h"
#include "core/net/sync_character_trans.h"
#include "core/tags.h"
#include "heroes/buildings/build_kind.h"
#include "heroes/buildings/dispenser_controller.h"
#include "heroes/buildings/sentry_controller.h"
#include "heroes/buildings/sentry_look_at.h"
#include "heroes/buildings/staged_health.h"
#include "heroes/buildings/teleport_controller.h"
#include "heroes/buildings/teleport_health_controller.h"
#include "heroes/hero.h"
#include "heroes/projectiles/bullet_controller.h"
#include "heroes/take_damage.h"
#include "platform/physics/collider.h"
#include "platform/realtime/transform_stream.h"
#include "platform/render/add_model.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/effect.h"

namespace windup {
namespace {

// As tall as a hero, because bots and sentries aim at the height of a hero's eyes.
constexpr CapsuleShape kTowerBody{.radius = 0.8f, .height = 3.5f, .centre = {0, 1.75f, 0}};
// Wider than the body by 0.45 all round, and reaching from -0.6 to 4.2 where the body ends at 3.5,
// so a near miss still counts as a hit.
constexpr CapsuleShape kTowerHitBox{.radius = 1.25f, .height = 4.8f, .centre = {0, 1.8f, 0}};
constexpr BoxShape kPadBody{{2.6f, 0.38f, 2.6f}, {0, 0.19f, 0}};
// Reaches up to 1.1, well above the pad's 0.38, because something so flat would be hard to hit.
constexpr BoxShape kPadHitBox{{3.2f, 1.2f, 3.2f}, {0, 0.5f, 0}};

constexpr float kSentryRange = 20;  // less than most guns', so that a careful attacker outranges it
constexpr float kSentryGaze = 8;    // how far away its idle look points are
constexpr float kSupplyRadius = 2;  // a hero's hit box adds about 1

Object& AddHidden(Object& part) {
  part.SetActive(false);
  return part;
}

template <class Controller, class Health>
Controller& AddBuilding(Object& root, Layer layer, const Shape& body, const Shape& hitBox, const char* hum) {
  // The view comes first, since the pose is registered with it and the controller keeps a
  // reference to it.
  NetView& view = root.Add<NetView>();
  // It stands where it was put, so a copy takes each pose as it comes.
  SyncCharacterTrans& pose = root.Add<SyncCharacterTrans>();
  pose.trans = root;
  view.Observe(pose);
  Controller& building = root.Add<Controller>();
  root.SetLayer(layer);
  building.netView = view;
  building.body = root.Add<Collider>(body);
  building.dust = AddHidden(AddEffect(root, "effects/build_dust"));
  building.build = SoundNamed("build");
  building.ready = SoundNamed("build_done");
  building.audioSource = root.Add<AudioSource>();
  building.audioSource->loop = true;
  building.audioSource->pitchSpread = 0.04f;
  // With a null `hum`, as the sentry passes, the looping source starts without a clip.
  if (hum) building.audioSource->clip = SoundNamed(hum);

  Health& health = root.Add<Health>();
  building.health = health;
  health.hitSound = SoundNamed("hit_tick");
  health.repairSound = SoundNamed("wrench_hit");
  health.deathSound = SoundNamed("building_destroyed");
  // The hit box is a child because an object has one layer: the root's is for the solid body, this
  // one for the trigger that attacks meet. Hits on it reach the building's health through
  // `TakeDamage`.
  health.takeDamage = root.AddChild("HitBox");
  health.takeDamage->SetLayer(kHitBoxLayer);
  // The type of `health` depends on a template parameter, so the compiler needs the word
  // `template` to read `Add<...>` as a call.
  health.takeDamage->template Add<Collider>(hitBox, Collider::Kind::Trigger);
  TakeDamage& hits = health.takeDamage->template Add<TakeDamage>();
  hits.healthController = health;
  hits.isTank = true;
  return building;
}

template <class Controller>
Controller& AddTower(Object& root, const char* hum) {
  // Bots and sentries search the target layer for enemies, so they find towers. Teleporters are on
  // a layer of their own, which those searches leave out.
  auto& tower = AddBuilding<Controller, StagedHealth>(root, kTargetLayer, kTowerBody, kTowerHitBox, hum);
  root.Add<BlobShadow>(1.9f, kSceneryMask);
  return tower;
}

Object& AddAnimatedModel(Building& building, const std::string& model, const std::string& motion) {
  Object& added = AddModel(*building.object, "buildings/" + model);
  added.SetLayerOfTree(kDefaultLayer);
  // Each model adds its animator to the building's list, so for a staged building the list runs in
  // the order of the stages.
  building.animators.emplace_back(added.Add<Animator>("motion/" + motion));
  return added;
}

template <class Stage>
Stage& AddStage(StagedBuilding& building, std::string_view kind) {
  // The number of stages so far is the new one's index, so they must be added from the lowest up.
  // A stage past `kTopLevel` borrows the top level's model but has its own motion: if the top
  // level were 2, index 3 would load "sentry_3" and move by "sentry_4".
  const int index = static_cast<int>(building.refrences.size());
  const int level = std::min(index, StagedBuilding::kTopLevel) + 1;
  Object& model = AddAnimatedModel(building, fmt::format("{}_{}", kind, level), fmt::format("{}_{}", kind, index + 1));
  building.refrences.emplace_back(model);
  Stage& stage = model.Add<Stage>();
  stage.index = index;
  // The box of parts belongs to stages that get built up. One past the top level has none.
  if (index <= StagedBuilding::kTopLevel) stage.offWhenBuiled = {AddModel(model, "buildings/parts_box")};
  return stage;
}

void AddSentryStage(SentryController& sentry) {
  SentryLookAt& stage = AddStage<SentryLookAt>(sentry, "sentry");
  Object& model = *stage.object;
  // The look-at components of all other stages start switched off.
  stage.SetEnabled(stage.index == SentryController::kRocketStage);
  stage.sentryController = sentry;
  // `Require` is for the bones that aiming needs at every level. The struts and muzzles below go
  // through `Find`, since a level's model may lack them.
  stage.boneTransformsX = model.Require("yaw");
  stage.boneTransformsY = model.Require("pitch");
  stage.aim = model.Require("aim");
  stage.trucBone = model.Find("strut_low");
  stage.targetTruc = model.Find("strut_high");
  stage.shootSound = SoundNamed("sentry_fire");
  for (const char* name : {"muzzle_0", "muzzle_1", "muzzle_2"}) {
    // Missing muzzles are skipped, so a model with a single barrel ends up with one shoot point.
    if (Object* muzzle = model.Find(name)) stage.shootPoints.emplace_back(muzzle);
  }
  if (stage.index < SentryController::kRocketStage) {
    // The idle look point is straight ahead at the height of this level's barrel. With the aim at
    // (0, 2.5, 0.5) in the sentry's space, it is (0, 2.5, 8.5). One is added for each stage below
    // the rocket's, so the list shares their indices.
    sentry.defaultLookAround.push_back(sentry.object->ToLocal(stage.aim->Position()) + kForward * kSentryGaze);
  }
}

// What a sentry fires flashes at its muzzle, and never throws its Engineer.
Template ForSentry(Template projectile) {
  // The wrapped recipe keeps the path and holds its own copy of the original builder, because the
  // parameter is gone when the template is built. The original runs first, since it adds the
  // `BulletController` that is changed after it.
  return {projectile.path, [build = projectile.build](Object& root) {
            build(root);
            BulletController& bullet = *root.Get<BulletController>();
            bullet.radius = 0;
            if (!bullet.isRocket) bullet.muzzleTemplate = EffectTemplate("muzzle_flash");
          }};
}

void BuildSentry(Object& root) {
  auto& sentry = AddTower<SentryController>(root, nullptr);
  sentry.upgradeSounds.fill(SoundNamed("upgrade"));
  root.tag = kTurretTag;
  for (int stage = 0; stage <= SentryController::kRocketStage; ++stage) AddSentryStage(sentry);
  // Relies on the loop above: the rocket stage was added last, so it is the one at the back.
  sentry.rocketPoint = sentry.refrences.back()->Require("launcher");
  sentry.rocketPref = AddModel(*sentry.rocketPoint, "props/sentry_rocket");
  sentry.bulletPrefap = ForSentry(BulletTemplate("sentry_pellet", 110));
  sentry.rocketTemplate = ForSentry(RocketTemplate("sentry_rocket", 40));
  sentry.rocket = SoundNamed("sentry_rocket");
  sentry.scanSound = SoundNamed("sentry_scan");

  sentry.viewRadius = kSentryRange;
  sentry.targetMask = MaskOf(kHeroLayer, kTargetLayer);
  sentry.obstacleMask = MaskOf(kGroundLayer, kWallLayer);
  for (const float yaw : {-70, -30, 30, 70}) {
    // Each point lies 8 away and 2.8 up. A yaw of 30, for example, puts it 4 to one side and about
    // 6.9 ahead.
    sentry.targetLookArows.push_back(Euler(0, yaw, 0) * kForward * kSentryGaze + kUp * 2.8f);
  }
  sentry.target = root.AddChild("Target");
  // The target travels as a position in the sentry's own space, without a rotation. The snap
  // distance is 40, the full width of the sentry's range, which is the furthest apart two enemies
  // within it can be.
  sentry.netView->Observe(root.Add<TransformStream>(TransformStream::Settings{
      .target = sentry.target, .turn = TransformStream::Turn::None, .local = true, .snapDistance = 2 * kSentryRange}));
}

void BuildDispenser(Object& root) {
  auto& dispenser = AddTower<DispenserController>(root, "dispenser_loop");
  dispenser.upgradeSounds = {SoundNamed("dispenser_level_2"), SoundNamed("dispenser_level_3")};
  for (int level = 0; level <= StagedBuilding::kTopLevel; ++level) {
    auto& stage = AddStage<DispenserAnimatorHelper>(dispenser, "dispenser");
    // This assignment replaces the whole list, so it has to come before the reach is appended.
    stage.onWhenBuiled = {AddModel(*stage.object, "buildings/dispenser_reach"),
                          AddEffect(*stage.object, "effects/heal_sparkle")};
    // Part of the finished stage, so that whoever has waited beside it enters it anew and is refilled.
    Object& reach = *stage.onWhenBuiled.emplace_back(stage.object->AddChild("Reach"));
    reach.tag = kDispenserTag;
    // The pickup layer is set to meet hit boxes. A hero's has a radius of 1.15, so supply begins
    // when the hero's centre is about 3.15 from the dispenser's.
    reach.SetLayer(kPickupLayer);
    reach.Add<Collider>(SphereShape{kSupplyRadius, kUp * 1.5f}, Collider::Kind::Trigger);
  }
}

void BuildTeleporter(Object& root, TeleportController::PortType type) {
  auto& end = AddBuilding<TeleportController, TeleportHealthController>(root, kTeleportLayer, kPadBody, kPadHitBox,
                                                                        "teleporter_loop");
  end.portType = type;
  // Both ends share one motion and differ in their model. The lamps, the spinning part, the arrow
  // and the effects hang on that model, not on the root, so they follow its movement.
  Object& model = AddAnimatedModel(end, type == end.kEntrance ? "teleport_enter" : "teleport_exit", "teleporter");
  end.offOnbuilded = AddModel(model, "buildings/parts_box");
  end.offOnbuilded->SetLocalPosition(kRight * 0.8f);
  end.onOnbuilded = AddModel(model, "buildings/teleport_lamps");
  end.spin = AddModel(model, "buildings/teleport_spin");
  end.arow = AddModel(model, "buildings/teleport_arrow");
  end.arow->SetLocalPosition(kUp * 1.3f);
  end.effects = {AddEffect(model, "effects/teleport_idle")};
  end.effectSend = AddEffect(model, "effects/teleport");
  end.spinAudio = SoundNamed("teleporter_spin");
  end.send = SoundNamed("teleport");
}

}  // namespace

std::vector<Template> BuildingTemplates() {
  return {
      {kBuildingTemplatePaths[kSentry], BuildSentry},
      {kBuildingTemplatePaths[kTeleportEnter],
       [](Object& root) { BuildTeleporter(root, TeleportController::kEntrance); }},
      {kBuildingTemplatePaths[kTeleportExit], [](Object& root) { BuildTeleporter(root, TeleportController::kExit); }},
      {kBuildingTemplatePaths[kDispenser], BuildDispenser},
  };
}

}  // namespace windup
