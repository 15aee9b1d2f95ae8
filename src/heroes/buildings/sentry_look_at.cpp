/*
 * Turns one sentry model toward the look point and fires its bullets. At each late update the yaw
 * is set outright, then the pitch closes in by small repeated turns, with the strut, if there is
 * one, adjusted in the same loop. Shots come from the animation's _Shoot event and go through the
 * controller's Launch.
 */
#include "heroes/buildings/sentry_look_at.h"

#include <algorithm>

#include "heroes/buildings/sentry_controller.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"

namespace windup {
namespace {

constexpr float kBulletDamage = 16;
constexpr float kNearestAim = 2;
constexpr float kDeepestDip = 5;

// Turns a bone by a share of what would point `aim` at the point.
void TurnToward(Object& bone, const Object& aim, Vec3 point, float share) {
  const Quat whole = FromToRotation(aim.Forward(), point - aim.Position());
  // Multiplied from the left, so that the turn applies in world space, where it was measured.
  bone.SetRotation(Slerp(kNoRotation, whole, share) * bone.Rotation());
}

}  // namespace

void SentryLookAt::OnCreate() {
  BuildingStage::OnCreate();
  Animator& animator = *object->Get<Animator>();
  animator.OnEvent("Levl3Completed", {sentryController.Get(), &SentryController::Levl3Completed});
  animator.OnEvent("_Shoot", {this, &SentryLookAt::_Shoot});
  animator.OnEvent("ReloadRocket", {this, [this] { sentryController->rocketPref->SetActive(true); }});
}

void SentryLookAt::OnLateUpdate() {
  const Vec3 point = sentryController->target->Position();
  // So close to the barrel, a small movement of the point would swing the direction widely, so the
  // pose is left alone.
  if (Distance(aim->Position(), point) < kNearestAim) return;

  const Vec3 level = Normalized(Flattened(point - boneTransformsX->Position()));
  // The direction is zero when the point lies straight above or below the bone, and then gives no
  // yaw.
  if (level != kZero) boneTransformsX->SetRotation(LookRotation(level));
  // If the barrel turns along with the bone, 8 steps of 0.1 cover about 57% of the pitch, since
  // 0.9 to the 8th power leaves 0.43.
  for (int step = 0; step < iterations; ++step) {
    TurnToward(*boneTransformsY, *aim, point, weight);
    if (trucBone) TurnStrut(aim->Position().y - point.y);
  }
}

void SentryLookAt::TurnStrut(float dip) {
  // The lower the point, the stronger the turn: 3 below the barrel gives 0.1 * 3 = 0.3. A point
  // level with it or higher counts as 1, and one deeper than 5 as 5.
  TurnToward(*trucBone, *trucBone, targetTruc->Position(), weight2 * std::clamp(dip, 1.f, kDeepestDip));
  TurnToward(*targetTruc, *targetTruc, trucBone->Position(), weight);
}

void SentryLookAt::_Shoot() {
  SentryController& sentry = *sentryController;
  if (sentry.death) return;
  sentry.Launch(sentry.bulletPrefap, *shootPoints[nextShootPoint], kBulletDamage);
  sentry.audioSource->PlayOnce(shootSound);
  // Goes round the muzzles in turn, so shootPoints must hold at least one.
  nextShootPoint = (nextShootPoint + 1) % shootPoints.size();
}

}  // namespace windup
