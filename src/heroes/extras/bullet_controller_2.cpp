/*
 * Lets a shot fly until its first contact with something other than a bullet, then stops it and
 * shows the hit; the rocket also arms its blast and throws its shooter.
 */
#include "heroes/extras/bullet_controller_2.h"

#include "core/tags.h"
#include "heroes/projectiles/bullet_controller.h"

namespace windup {

void BulletController2::OnContact(const Contact& contact) {
  // The tag is tested first, so that touching another bullet does not use up the single hit.
  if (contact.other.tag != kBulletTag && !std::exchange(collided, true)) OnCollision(contact);
}

void BulletController2::OnCollision(const Contact& contact) {
  speed = 0;
  if (hitTemplate) CreateAtContact(hitTemplate, contact, timeVFX).SetParent(&contact.other);
}

void RoketBullet::OnCollision(const Contact& contact) {
  LeaveSmokeBehind(rocketSmoke);
  speed = 0;
  Object& explosion = CreateAtContact(hitTemplate, contact, timeVFX);
  // From here on only the shooter's own copy acts; other copies just show the explosion.
  if (!bulletInfor->isMine || !bulletInfor->character) return;
  if (auto* blast = explosion.GetInChildren<BulletInfor>()) blast->Init(bulletInfor->damage, bulletInfor->character);
  TryRocketJump(object->Position(), *bulletInfor->character, radius);
}

}  // namespace windup
