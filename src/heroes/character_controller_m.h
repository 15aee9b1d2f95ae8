#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/teams.h"
#include "heroes/hero_equipments.h"
#include "platform/audio/sound.h"
#include "platform/ui/sprite.h"
#include "platform/world/engine.h"

namespace windup {

class Animator;
class Character;
class Damage;
class Projectile;
class ValiController;

// The base of every hero's controller: weapons, ammunition, ability, taunts and the view.
//
// A shot comes by one of three roads. The local player's fire button runs `Fire` every frame while it is held; the
// other clients replay each such shot in `Shoot`; and bots shoot from their attack animation's events, `_Shoot` and
// `_EndShoot`, on every client. Only what is fired on the client that controls the hero can hurt.
class CharacterControllerM : public Component {
 public:
  static constexpr int kDanceCount = 9;

  void OnCreate() override;
  void OnStart() override;
  // When the hero has its identity, on every client.
  virtual void StartRun() {}
  // On the client that controls the hero.
  void StartBattle();
  // Wears a catalog item. The owner's call reaches every client, also those that join later.
  void EquipItem(const std::string& itemID);

  // Firing

  virtual void UITouchFireDown();
  virtual void UITouchFireUp() { isShoting = false; }
  virtual void Fire() {}
  virtual void Shoot() { _Shoot(); }
  virtual void _Shoot() {}
  virtual void _EndShoot();
  // Held fire, as another client or a bot's brain reports it.
  virtual void StartFire() {}
  virtual void FinishFire() {}
  // Puts out whatever stays on while fire is held, because the hero has died or is changing its weapon.
  virtual void CeaseFire() {}
  virtual void SwitchWeapon(std::uint8_t index);
  Routine ActiveDamageNear();

  // Ammunition

  void Reload();
  virtual void _StartReload() {}
  virtual void _EndReload();
  void PickupAmmopack();
  // Tells the other clients whether the clip has run dry.
  void AmmoState(bool state);

  // Ability

  // In most classes the ability is only a taunt before the battle.
  virtual void Ultimate();
  // At every hit that the hero takes, and at its death.
  virtual void FinishUltimate() {}
  virtual void ReCanUltimate();

  // Taunts

  void Dance(std::uint8_t danceId);
  void CancelDance();
  void _DanceEnd();
  // A random taunt.
  void Fun();

  // The enemy's flag, on every client

  void PickupValies(ValiController& vali);
  virtual void DropVali();
  // After a capture; the flag's return is not its concern.
  void ValiBackHome();

  // A robot that has brought the bomb to the target, on every client: it stops there, and then sets it down

  void DeplyBoom();
  void DeployEndGame();

  // The local player's view

  void SwitchFPS();
  void SwitchTPS();
  void PlayerSeeTPS(Callback<> callBack, float delay);

  // The template

  Ref<Character> character;
  std::vector<Ref<Object>> shootPoints;  // third-person muzzles
  Ref<Object> shotPointFPS;
  Template bulletPrefap;
  Ref<Object> muzzle;         // the first-person flash; optional
  Ref<Object> muzzleTPS;      // optional
  Ref<Damage> damageNear;     // an optional melee box
  int weaponUsingBullet = 0;  // the weapon whose rounds the counter shows
  int ammoShowType = 1;       // 0: one number, and no reload button

  // Each team's flag as this hero carries it; optional.
  PerTeam<Ref<Object>> valiVisuals;

  // The template, by weapon

  std::vector<Ref<Object>> weapons;     // third-person models
  std::vector<Ref<Object>> FPSVisuals;  // arms with the weapon; with fewer than two the hero cannot switch
  std::vector<Ref<Animator>> FPSAnimators;
  std::vector<Ref<Object>> origin;  // what the upper body turns toward the target
  std::vector<int> lookIns;         // optional: steps of that turn
  std::vector<float> distanceAttacks;
  std::vector<Sprite> weaponIcons;
  PerWeapon<Sound> shootSound;
  PerWeapon<Sound> reloadSound;

  // The match

  Ref<Object> weapon;  // the third-person model in hand
  std::uint8_t currentWeapon = 0;
  int bulletInClip = 0;
  int inventorySize = 0;  // rounds in reserve
  bool isShoting = false;
  bool isReloading = false;
  bool outOfAmmo = false;
  bool canUltimate = true;
  bool dancing = false;
  bool isHoldVali = false;

 protected:
  virtual Routine TouchFire();

  // Starts the cooldown, if the ability is ready and the hero alive.
  void StartCooldown();

  // Whether the last shot is long enough ago. If so, the next one is `interval` seconds away.
  bool TakeTurn(float interval);
  // Whether the gun can fire. An empty clip starts a reload.
  bool HasRoundReady();
  void SpendRound();
  // The local player's shot of a gun with a clip: announced, fired, counted, shown and heard. Null if there was none.
  Projectile* FireRound(const Template& projectile, float amount, float interval);
  // Another player's shot, for the eye and the ear.
  void ReplayShot(const Template& projectile, const char* trigger);
  // A bot's shot, which hurts on the client that drives it.
  Projectile& ShootAsBot(const Template& projectile, float amount, int point = 0);
  // From a muzzle toward what the hero aims at. Without an amount it hurts nobody.
  Projectile& Launch(const Template& projectile, const Object& point, std::optional<float> amount = std::nullopt);
  // Switches a melee box on for a while. Each strike hits anew.
  void Strike(Damage& box, float seconds);
  // The first-person animation of a strike, in one of its variants.
  void AnimateStrike(int variants);
  // The muzzle flashes, where the hero has them.
  void ActiveMuzzle() { Flash(muzzle); }
  void ActiveMuzzleTPS() { Flash(muzzleTPS); }
  void PlayShootSound();
  // Marks the clip as dry, here and on the other clients, once.
  void RunOutOfAmmo();
  // For `CeaseFire`: ends held fire as its own road would.
  void ReleaseHeldFire();
  bool IsOwnBot() const;
  // The first-person one while the local player looks through the hero's eyes.
  Animator& CurrentAnimator() const;

  Ref<Animator> animator;  // the one in use when the hero started
  float damage = 0;        // the base from which each weapon's is derived
  float timeNextShot = 0;
  float timeShot = 0;    // seconds between shots of weapon 0
  float timeShoot2 = 0;  // and of weapon 1
  float timeReload = 0;
  float timeFireDelay = 0;
  int clipBulletAmount = 0;
  int nextShootPoint = 0;
  int timeWaitUltimate = 0;
  float defaultSpeed = 0;

 private:
  struct Shot {
    Vec3 from;
    Vec3 target;
  };

  Shot ShotAtCrosshair(Vec3 muzzlePosition) const;
  void Flash(Ref<Object> flash);
  Routine ShowFor(Ref<Object> shown, float seconds);
  Routine WaitReload();
  void OnRefilled();
  Routine WaitUltimate();
  Routine CallAfter(Callback<> callBack, float delay);
  bool OwnsMatchMusic() const;
  void ReturnMatchMusic();
  void LetGoOfVali();

  Ref<ValiController> valiHold;
  RoutineHandle fireLoop;
  RoutineHandle strike;
  RoutineHandle flashing;
  RoutineHandle cooldown;
  int timeWaitUltimateIn = 10;  // seconds; the cooldown in force
  int lastDanceID = 0;
};

}  // namespace windup
