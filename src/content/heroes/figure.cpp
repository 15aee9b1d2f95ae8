/*
 * Assembles a hero or a robot from its design. `BuildFigure` adds the hub component, then the
 * controller, and then runs the steps in an order that matters: the body needs the look target
 * made with the movement, health needs the body's bones, and weapons need the controller and the
 * aim origin on the spine. The functions after it fit a gun's muzzles or a melee volume to a
 * figure that is already built.
 */
#include "content/heroes/figure.h"

#include "bots/ai_run_around.h"
#include "content/heroes/asset_names.h"
#include "content/heroes/head_display.h"
#include "content/heroes/projectiles.h"
#include "content/heroes/ragdoll_rig.h"
#include "content/heroes/wardrobe.h"
#include "content/modes/mode_props.h"
#include "core/layers.h"
#include "core/tags.h"
#include "heroes/cameras/tps_look_at.h"
#include "heroes/hero.h"
#include "heroes/take_damage.h"
#include "heroes/visuals/animator_helper.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/character_mover.h"
#include "platform/realtime/transform_stream.h"
#include "platform/render/add_model.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/effect.h"

namespace windup {
namespace {

const char* ClassIconOf(HeroId hero) {
  switch (hero) {
    case kScout: return "ui/bolt";
    case kSoldier: return "ui/rocket";
    case kDovadar: return "ui/marble";
    case kHeavy: return "ui/paw";
    case kPyro: return "ui/flame";
    case kSniper: return "ui/scope";
    case kSpy: return "ui/mask";
    case kEngineer: return "ui/wrench";
    case kMedic: return "ui/health";
    // Covers the robots, and any hero without a case of its own.
    default: return "ui/robot";
  }
}

constexpr float kRadius = 0.9f;
constexpr float kHeight = 3.4f;
constexpr float kEyeHeight = 3;
constexpr float kHitBoxMargin = 0.25f;
constexpr float kAimDistance = 40;
constexpr Vec3 kAimOrigin{0.4f, 0.5f, 0.5f};  // from the spine, which every pose keeps parallel to the barrel
constexpr Vec3 kMeleeSize{2.6f, 2.6f, 4.2f};
constexpr int kVoiceCount = 4;

CapsuleShape BodyShape(float margin) {
  // The margin is added at both ends, while the centre stays put. With 0.25 the capsule has a
  // radius of 1.15 and reaches from -0.25 to 3.65; with 0 it stands exactly on the ground.
  return {.radius = kRadius + margin, .height = kHeight + 2 * margin, .centre = kUp * kHeight / 2.f};
}

Sound SoundOf(const FigureDesign& design, std::string_view name) {
  // Named after the motion, not the hero, so designs that share a motion also share their voices,
  // steps and shots.
  return SoundNamed(fmt::format("{}_{}", design.motion, name));
}

void DescribeHero(Character& hero, const FigureDesign& design) {
  hero.heroID = design.id;
  hero.heroName = design.tuning.characterName;
  hero.characterConfig = design.tuning;
  hero.damageType = design.damageType;
  hero.isROBOT = design.isRobot;
  hero.heroAvatar = TeamPictures(design.id, "avatar");
  hero.heroPic = TeamPictures(design.id, "portrait");
  // Both teams get the same icon, unlike the pictures above, which come in a red and a blue
  // version.
  hero.ultimateIcon.fill(Sprite(ClassIconOf(design.id)));
  hero.tauntMusicClip = SoundNamed("music_taunt");
  for (int voice = 0; voice < kVoiceCount; ++voice) {
    hero.audioClips.push_back(SoundOf(design, fmt::format("voice_{}", voice)));
  }
}

void AddMovement(Character& hero, const FigureDesign& design) {
  Object& root = *hero.object;
  CharacterMovement& movement = root.Add<CharacterMovement>();
  hero.characterMovement = movement;
  movement.character = hero;
  movement.characterController = root.Add<CharacterMover>(kRadius, kHeight);
  root.Add<NavObstacle>();  // a bot's movement switches it off: its agent keeps the room
  movement.groundCheck = root.AddChild("GroundCheck", kUp * 0.25f);
  movement.groundMask = kSceneryMask;
  movement.teleportLayerMark = MaskOf(kTeleportLayer);
  movement.footStep = SoundOf(design, "step");
  movement.jumpSound = SoundNamed("jump");

  movement.FPS = hero.camFPSPos = root.AddChild("Eye", kUp * kEyeHeight);
  // The eye carries the whole first-person rig, so switching it off hides the arms as well.
  movement.FPS->SetActive(false);
  // The look target hangs 40 ahead of the eye and swings with it as the view tilts. `AddBody`
  // points the spine at that target, which is how the aim shows on the outer body.
  movement.targetLookPos = movement.FPS->AddChild("Sight", kForward * kAimDistance);
  movement.targetLook = movement.targetLookPos->AddChild("Target");
  Object& bob = movement.FPS->AddChild("bob");
  bob.SetLayer(kFirstPersonLayer);
  movement.FPSMoment = bob.Add<Animator>("motion/fp_bob");

  hero.capsuleCollider = root.Add<Collider>(BodyShape(0));
  // The mover already has this same radius and height, so the capsule starts switched off. So does
  // the wandering below.
  hero.capsuleCollider->SetEnabled(false);
  root.Add<AIRunAround>().SetEnabled(false);
}

void AddBody(Character& hero, const FigureDesign& design) {
  CharacterMovement& movement = *hero.characterMovement;
  Object& body = AddModel(*hero.object, "heroes/" + design.model);
  body.SetLayerOfTree(kDefaultLayer);
  movement.TPS = body;
  movement.TPSAnimator = body.Add<Animator>("motion/" + design.motion);
  body.Add<AnimatorHelper>();

  TPSLookAt& lookAt = body.Add<TPSLookAt>();
  lookAt.root = body;
  lookAt.target = movement.targetLook;
  lookAt.boneTransforms = {body.Require("spine")};
  // `AddWeapons` finds this point again by its name, so the two must agree.
  lookAt.aim = body.Require("spine").AddChild("AimOrigin", kAimOrigin);
  lookAt.iterations = 2;
  lookAt.weight = 0.8f;

  hero.shadow = body.Require("hips").AddChild("Shadow");  // so that it follows a ragdoll
  hero.shadow->SetActive(false);
  hero.shadow->Add<BlobShadow>(1.3f, kSceneryMask);
  if (!design.isRobot) AddRagdoll(hero, lookAt);
}

void AddHealth(Character& hero) {
  HealthController& health = hero.object->Add<HealthController>();
  hero.healthController = health;
  health.character = hero;
  // The display floats at 4.7, clear of the figure's 3.4.
  health.HeadUI = AddHeadDisplay(*hero.object, kHeight + 1.3f).object;
  health.hitSound = SoundNamed("hit_tick");
  health.deathSound = SoundNamed("wind_down");
  for (const char* bone : {"chest", "hips"}) {
    // The flames are tied to bones, so they move with the body, and start hidden.
    health.fires.emplace_back(AddEffect(hero.characterMovement->TPS->Require(bone), "effects/burning"));
    health.fires.back()->SetActive(false);
  }

  // Separate from the root, which is on the hero layer: attacks look for hit boxes, and this one
  // is a little larger than the body.
  hero.takeDamage = hero.object->AddChild("HitBox");
  hero.takeDamage->SetLayer(kHitBoxLayer);
  hero.takeDamage->Add<Collider>(BodyShape(kHitBoxMargin), Collider::Kind::Trigger);
  hero.takeDamage->Add<TakeDamage>().healthController = health;
}

// Returns the weapon in their hand.
Object& AddArms(CharacterControllerM& controller, const FigureDesign& design, int weapon) {
  // The arms hang under the bobbing object, so they sway with each step and vanish with the eye.
  Object& arms = AddModel(*controller.character->characterMovement->FPSMoment->object,
                          fmt::format("heroes/{}_arms", design.model));
  Object& held = AddModel(arms.Require("grip"), fmt::format("heroes/{}_weapon_{}_fine", design.model, weapon));
  // Only the first weapon's arms start visible, to match the weapon selected at the end of
  // `AddWeapons`.
  arms.SetActive(weapon == 0);
  controller.FPSVisuals.emplace_back(arms);
  controller.FPSAnimators.emplace_back(arms.Add<Animator>(fmt::format("motion/{}_fp_{}", design.motion, weapon)));
  return held;
}

void AddWeapons(Character& hero, const FigureDesign& design) {
  CharacterControllerM& controller = *hero.characterController;
  Object& body = *hero.characterMovement->TPS;
  std::vector<std::string> models;
  // The number of attack ranges decides how many weapons there are: two ranges give "_weapon_0"
  // and "_weapon_1".
  while (models.size() < design.ranges.size())
    models.push_back(fmt::format("heroes/{}_weapon_{}", design.model, models.size()));
  CharacterEquipment& equipment = AddEquipment(*hero.characterStat, body, hero.heroName, models);

  controller.distanceAttacks = design.ranges;
  // The weapon's number is the index into all of these lists, so each needs its entry on every
  // pass. The first-person lists are the exception: they stay empty for robots.
  for (int weapon = 0; weapon < std::ssize(design.ranges); ++weapon) {
    controller.weapons.push_back(equipment.defaultWeaponTPS[weapon]);
    controller.origin.emplace_back(body.Require("AimOrigin"));
    controller.weaponIcons.emplace_back(models[weapon] + "_icon");
    controller.shootSound[weapon] = SoundOf(design, fmt::format("fire_{}", weapon));
    controller.reloadSound[weapon] = SoundOf(design, "reload");
    if (!design.isRobot) equipment.defaultWeaponFPS[weapon] = AddArms(controller, design, weapon);
  }
  controller.weapon = controller.weapons[0];
  hero.distanceActtack = design.ranges[0];
  // A robot has no first-person animators, so there is no first entry to take.
  if (!design.isRobot) hero.characterMovement->FPSAnimator = controller.FPSAnimators[0];
}

Object& AddFlash(Object& muzzle) {
  Object& flash = AddEffect(muzzle, "effects/muzzle_flash");
  flash.SetActive(false);
  return flash;
}

}  // namespace

Character& BuildFigure(Object& root, const FigureDesign& design,
                       const std::function<CharacterControllerM&()>& addController) {
  root.tag = kPlayerTag;
  root.SetLayer(kHeroLayer);
  NetView& view = root.Add<NetView>();
  // First, because the others' creation hooks use what the hub's has found.
  Character& hero = root.Add<Character>();
  DescribeHero(hero, design);
  hero.characterStat = root.Add<CharacterStat>();
  // The callback picks the controller's type and adds it to the root. It may rely on the design's
  // values being in the hub, but not on the controller's `character`, which is set only after it
  // returns.
  hero.characterController = addController();
  hero.characterController->character = hero;
  root.Add<CharacterRPC_Functions>();
  AudioSource& audio = root.Add<AudioSource>();
  audio.loop = true;
  audio.pitchSpread = 0.05f;

  AddMovement(hero, design);
  AddBody(hero, design);
  AddHealth(hero);
  AddWeapons(hero, design);
  AddModeLooks(hero);
  view.Observe(root.Add<TransformStream>());
  // The root's stream carries where the figure stands, this one where its eye points.
  view.Observe(root.Add<TransformStream>(TransformStream::Aim(*hero.camFPSPos)));
  return hero;
}

void UseAsGun(CharacterControllerM& controller, int weapon) {
  controller.weaponUsingBullet = weapon;
  // Needs the weapons that `BuildFigure` has added, and a part named "muzzle" on the chosen one.
  controller.shootPoints = {controller.weapons[weapon]->Require("muzzle")};
  controller.muzzleTPS = AddFlash(*controller.shootPoints[0]);
  // Robots have no first-person arms, so the third-person muzzle and flash are all they get.
  if (controller.FPSVisuals.empty()) return;
  controller.shotPointFPS = controller.FPSVisuals[weapon]->Require("muzzle");
  controller.muzzle = AddFlash(*controller.shotPointFPS);
}

Damage& AddFirstPersonMeleeBox(const Character& hero) {
  // Hung on the eye, so the box tilts with the view. Its centre is half its depth ahead, so it
  // covers 0 to 4.2 in front.
  return AddAttackVolume(*hero.camFPSPos, "Melee", kBulletTag, BoxShape{kMeleeSize, {0, -0.4f, kMeleeSize.z / 2}});
}

Damage& AddThirdPersonMeleeBox(const Character& hero) {
  // Hung on the root, so this one turns with the body but does not tilt. It covers heights from
  // 0.7 to 3.3.
  return AddAttackVolume(*hero.object, "Melee", kBulletTag, BoxShape{kMeleeSize, {0, 2, kMeleeSize.z / 2}});
}

}  // namespace windup
