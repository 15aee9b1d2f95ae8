/*
 * Binds the model's animation events by name to handlers that fire display bullets, switch the
 * thrown object on and off and play the shot sound. Shots step through the muzzles in turn, and
 * the end of shooting rewinds to the first.
 */
#include "frontend/home/hero_shop_controller.h"

#include "frontend/home/home_manager.h"
#include "platform/animation/animator.h"

namespace windup {

void HeroShopController::OnCreate() {
  audio = object->Get<AudioSource>();
  Animator& animator = *object->Get<Animator>();
  animator.OnEvent("_Shoot", {this, &HeroShopController::_Shoot});
  animator.OnEvent("_EndShoot", {this, &HeroShopController::_EndShoot});
  animator.OnEvent("_Throw", {this, &HeroShopController::_Throw});
  animator.OnEvent("_EndThrow", {this, &HeroShopController::_EndThrow});
  animator.OnEvent("_DanceEnd", {this, &HeroShopController::_DanceEnd});
}

void HeroShopController::_Shoot() {
  // There must be at least one muzzle, as the size is also the divisor below. With two, the index
  // runs 0, 1, 0.
  const Object& muzzle = *shotPoint[shotIndex];
  // Only the stage round the stand is drawn.
  if (bulletPrefap)
    Instantiate(bulletPrefap, muzzle.Position(), muzzle.Rotation()).SetParent(HomeManager::instan->heroPos->Parent());
  shotIndex = (shotIndex + 1) % shotPoint.size();
  if (shootSound) audio->PlayOnce(shootSound);
}

void HeroShopController::_Throw() {
  SetActive(thrown, true);
  if (shootSound) audio->PlayOnce(shootSound);
}

// A dance moves the model by root motion, so its end puts the model back in place.
void HeroShopController::_DanceEnd() { HomeManager::instan->ResetHeroPosShow(); }

}  // namespace windup
