/*
 * Flies a straight shot and ends it at its first valid contact. A bullet then leaves an impact
 * effect, while a rocket creates an explosion, arms the damage inside it with its own shooter and
 * amount, and may throw that shooter into the air. OnContact finishes all of this before it
 * destroys the shot, since the effects still need its position and damage data.
 */
#include "heroes/projectiles/bullet_controller.h"

#include "core/tags.h"
#include "heroes/hero.h"
#include "heroes/projectiles/near_the_eye.h"
#include "platform/physics/projectile_sweep.h"

namespace windup {
namespace {

constexpr float kSmokeTime = 4;      // seconds
constexpr float kBlastTime = 0.75f;  // seconds
constexpr float kRocketJumpPower = 2.5f;
constexpr float kRocketJumpCeiling = 3;  // above the shooter's feet
constexpr int kLeastSelfDamage = 15;
constexpr int kMostSelfDamage = 29;
// A shot at a wall close by shows a puff, and does not fill the view.
constexpr SizeNearTheEye kImpactSize{.fullSizeAt = 10, .smallest = 0.15f};

}  // namespace

void LeaveSmokeBehind(Ref<Object> smoke) {
  if (!smoke) return;
  // Detached first, because a child would vanish together with the rocket.
  smoke->SetParent(nullptr);
  Destroy(*smoke, kSmokeTime);
}

Object& CreateAtContact(const Template& effect, const Contact& contact, float seconds) {
  Object& created = Instantiate(effect, contact.point, FromToRotation(kForward, contact.normal));
  Destroy(created, seconds);
  return created;
}

bool TryRocketJump(Vec3 burst, Character& shooter, float radius) {
  const Vec3 feet = shooter.object->Position();
  // Both limits are exclusive. With the feet at y = 2, a burst at 4.9 can throw the shooter, but
  // one at 5 cannot.
  if (Distance(burst, feet) >= radius || burst.y >= feet.y + kRocketJumpCeiling) return false;
  shooter.characterMovement->Jump(kRocketJumpPower);
  return true;
}

void BulletController::OnUpdate() {
  if (speed > 0) object->Translate((object->Forward() + offset) * speed * Time::Delta());
}

void BulletController::PassThrough(Object& shooter) { object->Get<ProjectileSweep>()->ignoredTree = shooter; }

void BulletController::SpawnMuzzle(Object& shotPoint) {
  if (!muzzleTemplate) return;
  Object& flash = Instantiate(muzzleTemplate, object->Position(), LookRotation(object->Forward() + offset));
  flash.SetParent(&shotPoint);
  flash.SetLayerOfTree(shotPoint.GetLayer());
  Destroy(flash, timeVFX);
}

void BulletController::OnContact(const Contact& contact) {
  // The tag is tested first, so meeting another bullet does not use up the single contact that
  // counts.
  if (contact.other.tag == kBulletTag || std::exchange(collided, true)) return;
  LeaveSmokeBehind(rocketSmoke);
  speed = 0;
  isRocket ? Explode(contact) : ShowImpact(contact);
  Destroy(*object);
}

void BulletController::ShowImpact(const Contact& contact) {
  if (!hitTemplate) return;
  const bool onHero = contact.other.tag == kPlayerTag;
  const Template& effect = onHero && heroHitTemplate ? heroHitTemplate : hitTemplate;
  Object& impact = CreateAtContact(effect, contact, onHero ? timeTouchTakeDamage : timeVFX);
  ShrinkNearTheEye(impact, kImpactSize);
  // A short mark, such as the default 0.1 seconds, moves along with the hero; one of a second or
  // more stays where it was made.
  if (onHero && timeTouchTakeDamage < 1) impact.SetParent(&contact.other);
}

void BulletController::Explode(const Contact& contact) {
  Object& explosion = CreateAtContact(hitTemplate, contact, timeVFX);
  ShrinkNearTheEye(explosion, kBlastSize);
  const Ref<Character> shooter = damageManager->character;
  // With the shooter gone the explosion is still seen, but its damage is never armed here.
  if (!shooter) return;

  Damage& blast = *explosion.GetInChildren<Damage>();
  blast.Arm(shooter, damageManager->damage);
  // Only the damage ends after 0.75 seconds; the explosion itself stays for timeVFX, 1 second by
  // default.
  Destroy(blast, kBlastTime);
  if (!shooter->IsBot()) ThrowShooter(*shooter);
}

void BulletController::ThrowShooter(Character& shooter) {
  // The jump is tried before ownership is tested, so it happens on any client that runs this,
  // while the self damage is dealt only on the shooter's own.
  if (!TryRocketJump(object->Position(), shooter, radius) || !shooter.IsMine()) return;
  const auto selfDamage = static_cast<float>(Random::Int(kLeastSelfDamage, kMostSelfDamage));
  shooter.healthController->TouchDamage(selfDamage, shooter.playerID, true);
}

}  // namespace windup
