/*
 * Pairs each hero's name with a function that assembles that hero on a root object when its
 * template is built. Each builder passes a Design to BuildFigure, which makes the shared body and
 * the controller, and then fills in what is particular to the class. UseAsGun picks the firing
 * weapon along the way. The order matters, because later steps read or overwrite what BuildFigure
 * and UseAsGun have set. Within one builder, the order of the ranges must agree with the weapon
 * numbers.
 */
#include "content/heroes/hero_templates.h"

#include "content/buildings/blueprints.h"
#include "content/heroes/asset_names.h"
#include "content/heroes/figure.h"
#include "content/heroes/projectiles.h"
#include "content/heroes/wardrobe.h"
#include "core/layers.h"
#include "core/tags.h"
#include "heroes/classes/engineer_controller.h"
#include "heroes/classes/gunner_controller.h"
#include "heroes/classes/heavy_controller.h"
#include "heroes/classes/medic_controller.h"
#include "heroes/classes/pyro_controller.h"
#include "heroes/classes/sniper_controller.h"
#include "heroes/classes/spy_controller.h"
#include "heroes/damage.h"
#include "heroes/hero.h"
#include "platform/render/add_model.h"
#include "platform/render/beam.h"
#include "platform/render/effect.h"

namespace windup {
namespace {

constexpr float kMeleeRange = 4;
// Both the length of the flame's volume and the range that bots assume for it, so the two change
// together.
constexpr float kFlameLength = 12;
// The Pyro's flame and the Medic's beam both start here, so moving it shifts both.
constexpr Vec3 kFirstPersonNozzle{0.75f, -0.55f, 2.8f};  // from the eye

// The tuning is only a stand-by: the title data holds the one that is played.
FigureDesign Design(HeroId id, std::vector<float> ranges, std::uint16_t damage, float interval,
                    DamageType damageType = kPlainDamage) {
  // The ammunition follows from the firing interval: 0.5 gives a clip of 8 and a maxBullet of 40,
  // while 0.9 gives 4 and 22, as the casts drop the fraction. The interval must be above zero, and
  // one above 4 would leave a clip of 0.
  const CharacterConfig tuning{.characterName = kHeroNamesById[id],
                               .speed = 10,
                               .damage = damage,
                               .maxHealth = 150,
                               .timeWaitShoot = {0.5f},
                               .timeShoot = {interval, 0.7f},
                               .timeReload = {2},
                               .clipSize = static_cast<int>(4 / interval),
                               .maxBullet = static_cast<int>(20 / interval)};
  // One asset name serves as both model and motion, so a hero's body, weapons, animations and
  // sounds share a stem.
  return {id, AssetNameOf(id), AssetNameOf(id), std::move(ranges), tuning, damageType};
}

// For heroes whose weapon 0 is the gun and weapon 1 the melee one, so their ranges must come in
// that order, such as {22, 4}. Callers change muzzles or shot points only after this returns, or
// UseAsGun would set them again.
template <class Controller>
Controller& BuildBrawler(Object& root, const FigureDesign& design, Template projectile) {
  Controller& controller = BuildFigure<Controller>(root, design);
  controller.fistFPS = AddFirstPersonMeleeBox(*controller.character);
  controller.fistTPS = AddThirdPersonMeleeBox(*controller.character);
  controller.bulletPrefap = std::move(projectile);
  UseAsGun(controller, 0);
  return controller;
}

void GiveAbility(Character& hero, const char* icon) {
  hero.hasUltimate = true;
  hero.ultimateIcon.fill(Sprite(icon));
}

void BuildScout(Object& root) {
  BuildBrawler<ScoutController>(root, Design(kScout, {22, kMeleeRange}, 36, 0.5f), BulletTemplate("cork", 140));
}

void BuildSoldier(Object& root) {
  const FigureDesign design = Design(kSoldier, {28, kMeleeRange}, 70, 0.9f, kBlastDamage);
  // Cleared after UseAsGun has set it; the rocket template brings a muzzle puff of its own.
  BuildBrawler<SoldierController>(root, design, RocketTemplate("firework", 55)).muzzle = nullptr;
}

void BuildDovadar(Object& root) {
  const FigureDesign design = Design(kDovadar, {22, kMeleeRange}, 70, 0.8f, kBlastDamage);
  auto& dovadar = BuildBrawler<DovadarController>(root, design, GrenadeTemplate());
  dovadar.muzzle = dovadar.muzzleTPS = nullptr;
}

void BuildHeavy(Object& root) {
  auto& heavy =
      BuildBrawler<HeavyController>(root, Design(kHeavy, {24, kMeleeRange}, 9, 0.1f), BulletTemplate("pea", 130));
  // Replaces the list that came from the gun's muzzles with a single point, so this has to follow
  // UseAsGun.
  heavy.shotPointsFPS = {heavy.shotPointFPS};
  heavy.spin = SoundNamed("minigun_spin_up");
  heavy.end = SoundNamed("minigun_spin_down");
  // The loop goes into the root's own AudioSource, which BuildFigure must have added by now. The
  // Pyro and the Medic rely on it too.
  root.Get<AudioSource>()->clip = SoundNamed("minigun_loop");
}

Damage& AddFlame(Object& parent, Vec3 nozzle) {
  // A capsule stands upright by default, so it is turned 90 degrees to lie along the forward axis.
  // Its centre is 6 units ahead, half of 12, which makes it start at the nozzle rather than reach
  // behind it.
  const CapsuleShape stream{1.4f, kFlameLength, kForward * kFlameLength / 2.f, Euler(90, 0, 0)};
  Damage& flame = AddAttackVolume(parent, "Flame", kFlameTag, stream);
  flame.object->SetLocalPosition(nozzle);
  AddEffect(*flame.object, "effects/flame");
  return flame;
}

void BuildPyro(Object& root) {
  auto& pyro =
      BuildBrawler<PyroController>(root, Design(kPyro, {kFlameLength, kMeleeRange}, 30, 0.1f, kFireDamage), {});
  // The flames do the harm in place of projectiles, which is why the projectile template above is
  // empty. One hangs from the eye and one from the body's firing origin, and both stay hidden as
  // AddAttackVolume leaves them.
  pyro.bulletFPS = AddFlame(*pyro.character->camFPSPos, kFirstPersonNozzle);
  pyro.bulletTPS = AddFlame(*pyro.origin[0], kForward * 1.6f);
  // Weapon indices start at 0, so -1 matches none of them.
  pyro.weaponUsingBullet = -1;
  pyro.ammoShowType = 0;
  root.Get<AudioSource>()->clip = SoundNamed("flame_loop");
}

void BuildSniper(Object& root) {
  auto& sniper = BuildFigure<SniperController>(root, Design(kSniper, {42, 30}, 90, 1.4f, kPiercingDamage));
  UseAsGun(sniper, 0);
  // The bow is weapon 1, and its muzzle is appended after UseAsGun so that the rifle's shot points
  // stay ahead of it.
  sniper.shootPoints.emplace_back(sniper.weapons[1]->Require("muzzle"));
  sniper.bulletPrefap = BulletTemplate("dart", 320);
  sniper.arrowTemplate = BulletTemplate("arrow", 110);
  sniper.originArrowAim = sniper.origin[1];
  sniper.timeShoota = 0.6f;
  sniper.drawSound = SoundNamed("bow_draw");
  sniper.ammoShowType = 0;
}

void BuildSpy(Object& root) {
  // Here the melee weapon is number 0 and the gun number 1, the reverse of BuildBrawler, hence the
  // swapped ranges and the 1 for UseAsGun.
  auto& spy = BuildFigure<SpyController>(root, Design(kSpy, {kMeleeRange, 24}, 56, 0.6f, kPiercingDamage));
  UseAsGun(spy, 1);
  spy.bullet2 = BulletTemplate("cap_pellet", 170);
  spy.damageFPS = AddFirstPersonMeleeBox(*spy.character);
  spy.damageManager = AddThirdPersonMeleeBox(*spy.character);
  spy.throwMaterials = GhostMaterials(Rgb(0xbfefff, 0.4f));
  spy.botThrowMaterial = GhostMaterials(Rgb(0xbfefff, 0.1f));
  spy.cloakEffect = EffectTemplate("cloak_puff");
  spy.cloakSound = SoundNamed("cloak");
  spy.uncloakSound = SoundNamed("uncloak");
  GiveAbility(*spy.character, "ui/cloak");
}

Beam& AddBeam(Object& parent, Vec3 position) {
  Object& beam = parent.AddChild("Beam", position);
  // Hidden before the Beam is added, so that no beam shows until its object is activated.
  beam.SetActive(false);
  return beam.Add<Beam>();
}

void BuildMedic(Object& root) {
  auto& medic = BuildFigure<MedicController>(root, Design(kMedic, {24, 24}, 11, 0.2f));
  UseAsGun(medic, 1);
  medic.bullet2 = BulletTemplate("pin", 120);
  medic.beamEffect = AddBeam(*medic.character->camFPSPos, kFirstPersonNozzle);
  // No offset is needed here, as the muzzle is already the right spot; the first-person beam has
  // to be offset from the eye.
  medic.beamEffectTPS = AddBeam(medic.weapons[0]->Require("muzzle"), kZero);
  root.Get<AudioSource>()->clip = SoundNamed("beam_loop");
}

void BuildEngineer(Object& root) {
  auto& engineer = BuildFigure<EngineerController>(root, Design(kEngineer, {kMeleeRange, 20}, 24, 0.7f));
  Character& hero = *engineer.character;
  UseAsGun(engineer, 1);
  engineer.bullet2 = BulletTemplate("button", 120);
  engineer.damageManagerFPS = AddFirstPersonMeleeBox(hero);
  engineer.damageManager = AddThirdPersonMeleeBox(hero);
  // The prop is hung on the stat's bone, so the body must have been fitted out by BuildFigure
  // first.
  AddTauntProp(*hero.characterStat);
  AddBlueprints(engineer);
  GiveAbility(hero, "ui/wrench");
}

}  // namespace

std::vector<Template> HeroTemplates() {
  // Indexed by hero id, like kHeroNamesById, so the order must follow the ids. A swapped pair
  // would still compile and give two heroes each other's bodies, and a missing entry would leave a
  // null builder at the end.
  constexpr std::array<void (*)(Object&), kHeroCount> kBuilders = {
      BuildDovadar, BuildHeavy, BuildSniper, BuildSpy, BuildPyro, BuildMedic, BuildEngineer, BuildScout, BuildSoldier};
  std::vector<Template> heroes;
  for (int id = 0; id < kHeroCount; ++id) {
    heroes.push_back({fmt::format("Characters/General/{}", kHeroNamesById[id]), kBuilders[id]});
  }
  return heroes;
}

}  // namespace windup
