/*
 * Makes the templates for shots, blasts and effects, and the hidden volumes that deal damage by
 * touch. Bullets and rockets share AddFlight, which gives them a swept path, a model and a limited
 * life, and then differ in what they do on a hit. The grenade is a physics body instead and
 * carries its blast and explosion with it, hidden. A rocket's blast is a separate template,
 * spawned with its volume already live.
 */
#include "content/heroes/projectiles.h"

#include "content/heroes/asset_names.h"
#include "core/layers.h"
#include "core/tags.h"
#include "heroes/projectiles/bullet_controller.h"
#include "heroes/projectiles/dovadar_nade_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/projectile_sweep.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/add_model.h"
#include "platform/render/effect.h"

namespace windup {
namespace {

constexpr float kBulletRadius = 0.12f;
constexpr float kFarthestFlight = 320;
constexpr float kBlastRadius = 3.5f;
constexpr float kRocketJumpRadius = 5;
constexpr float kMarbleRadius = 0.35f;
constexpr float kMarbleSpeed = 48;

void AddSoundWhenShown(Object& object, const std::string& sound) {
  AudioSource& source = object.Add<AudioSource>();
  source.clip = SoundNamed(sound);
  source.playWhenShown = true;
}

void AddBurst(Object& object) {
  AddEffect(object, "effects/explosion");
  AddSoundWhenShown(object, "explosion");
}

BulletController& AddFlight(Object& root, const std::string& model, float speed) {
  root.SetLayer(kAttackLayer);
  root.Add<ProjectileSweep>(kBulletRadius);
  AddModel(root, "props/" + model);
  BulletController& bullet = root.Add<BulletController>();
  bullet.damageManager = root.Add<Damage>();
  bullet.speed = speed;
  // Limits the flight to 320 units unless the controller's default life is shorter still: at speed
  // 320 a shot lives 1 second at most, at 140 about 2.3.
  bullet.timeLife = std::min(kFarthestFlight / speed, bullet.timeLife);
  return bullet;
}

void BuildBlast(Object& root) {
  AddBurst(root);
  // AddAttackVolume returns a hidden volume, but this object exists only as the explosion itself,
  // so it must hurt from the start.
  AddAttackVolume(root, "Blast", kBulletTag, SphereShape{kBlastRadius}).object->SetActive(true);
}

void BuildGrenade(Object& root) {
  root.SetLayer(kAttackLayer);
  RigidBody& body = root.Add<RigidBody>();
  body.bounce = 0.45f;
  body.angularDamping = 0.6f;
  body.linearDamping = 0.15f;
  body.continuous = true;

  DovadarNadeController& grenade = root.Add<DovadarNadeController>();
  grenade.body = body;
  // The force that brings the body from rest to kMarbleSpeed when applied for one physics step.
  // With a mass of 1 and a step of 0.02, for example, it is 2400, and 2400 * 0.02 / 1 = 48. A
  // change of mass has to come before this line.
  grenade.force = kMarbleSpeed * body.mass / kPhysicsStep;
  grenade.capsule = root.Add<Collider>(SphereShape{kMarbleRadius});
  // A trigger of radius 1.05 around the solid marble of 0.35, so it meets things before the marble
  // itself touches them.
  grenade.sphereCollider = root.Add<Collider>(SphereShape{3 * kMarbleRadius}, Collider::Kind::Trigger);
  grenade.bounceSound = SoundNamed("grenade_bounce");
  grenade.nade = AddModel(root, "props/marble");
  AddEffect(*grenade.nade, "effects/tracer");
  grenade.damageManager = AddAttackVolume(root, "Blast", kBulletTag, SphereShape{kBlastRadius});
  grenade.colliderDamage = grenade.damageManager->object;
  grenade.explosion = root.AddChild("Explosion");
  AddBurst(*grenade.explosion);
  // The burst's sound plays when its object is shown, so hiding the object holds back both sight
  // and sound.
  grenade.explosion->SetActive(false);
}

}  // namespace

Damage& AddAttackVolume(Object& parent, std::string name, const char* tag, Shape shape) {
  Object& volume = parent.AddChild(std::move(name));
  // Hidden before the collider is added, so that it touches nothing while it is being built.
  // Callers reach the volume through the returned Damage's object to place or show it.
  volume.SetActive(false);
  volume.SetLayer(kAttackLayer);
  volume.tag = tag;
  volume.Add<Collider>(std::move(shape), Collider::Kind::Trigger);
  return volume.Add<Damage>();
}

Template EffectTemplate(std::string effect, std::string sound) {
  // The strings are captured by value, so the template can outlive the arguments.
  return {"Effects/" + effect, [=](Object& root) {
            if (!effect.empty()) AddEffect(root, "effects/" + effect);
            if (!sound.empty()) AddSoundWhenShown(root, sound);
          }};
}

Template BulletTemplate(std::string model, float speed) {
  return {"Projectiles/" + model, [=](Object& root) {
            root.tag = kBulletTag;
            BulletController& bullet = AddFlight(root, model, speed);
            bullet.hitTemplate = EffectTemplate("impact", "impact");
            bullet.heroHitTemplate = EffectTemplate("impact", "impact_body");
            bullet.timeTouchTakeDamage = 0.3f;
            AddEffect(root, "effects/tracer");
          }};
}

// It has no tag, so that a direct hit hurts once: by the blast.
Template RocketTemplate(std::string model, float speed) {
  return {"Projectiles/" + model, [=](Object& root) {
            BulletController& rocket = AddFlight(root, model, speed);
            rocket.isRocket = true;
            rocket.radius = kRocketJumpRadius;
            rocket.hitTemplate = {"Effects/Blast", BuildBlast};
            rocket.muzzleTemplate = EffectTemplate("muzzle_puff");
            rocket.timeVFX = 1.5f;
            // The trail is a part of the rocket's model, so AddFlight must have added that model
            // first.
            rocket.rocketSmoke = AddEffect(root.Require("trail"), "effects/rocket_smoke");
          }};
}

Template GrenadeTemplate() { return {"Projectiles/marble", BuildGrenade}; }

}  // namespace windup
