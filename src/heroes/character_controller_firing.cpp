/*
 * Fires a hero's weapons. While the touch is held, TouchFire tries Fire once a frame, and
 * FireRound turns down the tries that come too early or find no round ready. FireRound, ReplayShot
 * and ShootAsBot all end in Launch, which aims the projectile and arms it only if given a damage;
 * replayed shots, and a bot's shots on clients that do not own it, stay unarmed.
 */
#include "core/layers.h"
#include "heroes/cameras/tps_look_at.h"
#include "heroes/damage.h"
#include "heroes/hero.h"
#include "heroes/projectiles/projectile.h"
#include "platform/physics/physics.h"

namespace windup {
namespace {

constexpr float kFlashTime = 0.5f;        // seconds
constexpr float kDamageNearTime = 0.06f;  // seconds
constexpr float kFarthestAim = 300;
constexpr float kSurfaceGap = 0.3f;

}  // namespace

void CharacterControllerM::UITouchFireDown() {
  if (character->death) return;
  isShoting = true;
  // Keeps a second press from leaving two loops running.
  fireLoop.Stop();
  fireLoop = StartRoutine(TouchFire());
}

Routine CharacterControllerM::TouchFire() {
  while (isShoting && !character->death) {
    Fire();
    co_await NextFrame();
  }
  character->characterRPC_Functions->SendAttackAnimator(false);
}

void CharacterControllerM::ReleaseHeldFire() {
  if (!isShoting) return;
  character->IsLocalPlayer() ? UITouchFireUp() : FinishFire();
}

void CharacterControllerM::_EndShoot() {
  if (character->IsBot() && damageNear) damageNear->object->SetActive(false);
}

bool CharacterControllerM::TakeTurn(float interval) {
  if (Time::Now() < timeNextShot) return false;
  // Counted from this shot and not from when it was due: with an interval of 0.1, a shot due at
  // 1.10 but fired at 1.12 puts the next at 1.22.
  timeNextShot = Time::Now() + interval;
  return true;
}

Projectile* CharacterControllerM::FireRound(const Template& projectile, float amount, float interval) {
  // The turn is taken first, so a try without a round uses it up too, and HasRoundReady, which may
  // start a reload, is asked at most once an interval.
  if (!TakeTurn(interval) || !HasRoundReady()) return nullptr;
  character->characterRPC_Functions->SendShoot();
  ActiveMuzzle();
  Projectile& shot = Launch(projectile, *shotPointFPS, amount);
  SpendRound();
  CurrentAnimator().SetTrigger("Fire");
  PlayShootSound();
  return &shot;
}

void CharacterControllerM::ReplayShot(const Template& projectile, const char* trigger) {
  character->BodyAnimator().SetTrigger(trigger);
  PlayShootSound();
  Launch(projectile, *shootPoints[0]);
  ActiveMuzzleTPS();
}

Projectile& CharacterControllerM::ShootAsBot(const Template& projectile, float amount, int point) {
  PlayShootSound();
  ActiveMuzzleTPS();
  // Just the client that decides for the bot passes the damage on.
  return Launch(projectile, *shootPoints.at(point), character->IsMine() ? std::optional(amount) : std::nullopt);
}

Projectile& CharacterControllerM::Launch(const Template& projectile, const Object& point, std::optional<float> amount) {
  const Shot shot = character->IsLocalPlayer() ? ShotAtCrosshair(point.Position())
                                               : Shot{point.Position(), character->tPSLookAt->target->Position()};
  Projectile& launched = *Instantiate(projectile, shot.from, LookRotation(shot.target - shot.from)).Get<Projectile>();
  launched.PassThrough(*object);
  if (amount) launched.Arm(*character, *amount);
  return launched;
}

// From the muzzle to what is under the crosshair. Where the muzzle has no clear line to that, because it pokes into a
// wall or sits behind cover, the shot flies along the line of sight instead.
CharacterControllerM::Shot CharacterControllerM::ShotAtCrosshair(Vec3 muzzlePosition) const {
  const Vec3 eye = character->camFPSPos->Position();
  const Vec3 sight = character->camFPSPos->Forward();
  const auto hit = Physics::CastRay(eye, sight, kFarthestAim, kSceneryMask | MaskOf(kHeroLayer, kTargetLayer));
  const float range = hit ? hit->distance : kFarthestAim;
  const Vec3 target = eye + sight * range;

  // How far the muzzle lies ahead of the eye, measured along the line of sight.
  const float reach = glm::dot(muzzlePosition - eye, sight);
  // The target must be more than twice as far off as the muzzle, since a shot at something nearer
  // would leave at a steep angle: with a reach of 0.8, a target at 1.5 fails. The last cast stops
  // short of the target, or the very surface aimed at would count as in the way.
  const bool isClear = range > 2 * reach && !Physics::CastLine(eye, muzzlePosition, kSceneryMask) &&
                       !Physics::CastLine(muzzlePosition, target - sight * kSurfaceGap, kSceneryMask);
  // On the line of sight the shot starts level with the muzzle, but short of the target and not
  // behind the eye: a reach of 0.8 and a range of 1 give 0.7, and a range of 0.2 gives 0.
  return {isClear ? muzzlePosition : eye + sight * std::max(std::min(reach, range - kSurfaceGap), 0.f), target};
}

void CharacterControllerM::Strike(Damage& box, float seconds) {
  // The earlier strike's timer would otherwise hide the box before the new time is up.
  strike.Stop();
  strike = StartRoutine(ShowFor(box.object, seconds));
}

void CharacterControllerM::AnimateStrike(int variants) {
  // Chosen before the trigger is set, so that the animation starts with the new variant; 3
  // variants give 0, 1 or 2.
  CurrentAnimator().SetInteger("Random", Random::Int(0, variants - 1));
  CurrentAnimator().SetTrigger("Fire");
}

void CharacterControllerM::Flash(Ref<Object> flash) {
  if (!flash) return;
  flashing.Stop();
  flashing = StartRoutine(ShowFor(flash, kFlashTime));
}

Routine CharacterControllerM::ActiveDamageNear() { return ShowFor(damageNear->object, kDamageNearTime); }

Routine CharacterControllerM::ShowFor(Ref<Object> shown, float seconds) {
  // Off first, so that an object left active by a show that was stopped midway is activated anew.
  shown->SetActive(false);
  shown->SetActive(true);
  co_await Seconds(seconds);
  shown->SetActive(false);
}

void CharacterControllerM::PlayShootSound() { character->audioSource->PlayOnce(shootSound[currentWeapon]); }

}  // namespace windup
