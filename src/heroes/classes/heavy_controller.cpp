#include "heroes/classes/heavy_controller.h"

#include "heroes/damage.h"
#include "heroes/hero.h"

namespace windup {
namespace {

constexpr int kFistFactor = 6;
constexpr int kPunchVariants = 3;

}  // namespace

void HeavyController::StartRun() { StartWithFists(kFistFactor * damage); }

void HeavyController::UITouchFireDown() {
  if (character->death) return;
  character->characterRPC_Functions->SendAttackAnimator(true);
  if (!HoldsFists()) CurrentAnimator().SetBool("Fire", true);
  StartFire();
  BrawlerController::UITouchFireDown();
}

void HeavyController::UITouchFireUp() {
  FPSAnimators[0]->SetBool("Fire", false);
  FinishFire();
}

void HeavyController::StartFire() {
  isShoting = true;
  if (!HoldsFists()) character->audioSource->PlayOnce(spin);
}

void HeavyController::FinishFire() {
  if (!std::exchange(isShoting, false) || HoldsFists()) return;
  character->audioSource->Stop();
  character->audioSource->PlayOnce(end);
}

Routine HeavyController::TouchFire() {
  if (!HoldsFists()) {
    const float spunUp = Time::Now() + timeFireDelay;
    co_await Until([this, spunUp] { return !isShoting || Time::Now() >= spunUp; });
    if (isShoting) character->audioSource->Play();
  }
  co_await BrawlerController::TouchFire();
}

void HeavyController::Fire() {
  if (HoldsFists()) {
    Punch(kPunchVariants);
  } else if (TakeTurn(timeShot)) {
    if (bulletInClip <= 0) return RunOutOfAmmo();
    ShootFromNext(shotPointsFPS, true);
    ActiveMuzzle();
    SpendRound();
  }
}

void HeavyController::_Shoot() {
  if (HoldsFists()) {
    PlayShootSound();
    PunchInThirdPerson();
  } else if (!outOfAmmo && (isShoting || IsOwnBot())) {
    PlayShootSound();
    ShootFromNext(shootPoints, IsOwnBot());
    ActiveMuzzleTPS();
  }
}

void HeavyController::PunchInThirdPerson() {
  character->BodyAnimator().SetInteger("Random", Random::Int(0, kPunchVariants - 1));
  fistTPS->object->SetActive(true);
}

void HeavyController::ShootFromNext(const std::vector<Ref<Object>>& muzzles, bool hurts) {
  nextShootPoint %= std::ssize(muzzles);
  Launch(bulletPrefap, *muzzles[nextShootPoint++], hurts ? std::optional(damage) : std::nullopt);
}

}  // namespace windup
