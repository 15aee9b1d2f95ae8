#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/world/engine.h"

namespace windup {

class Character;
struct Caller;

// A hero's health, death and respawn, and the base of the health of buildings and the tank.
//
// The attacker's client decides a hit, and every client applies it. Only the victim's client turns no health into a
// death and ends the respawn wait; the others follow its calls.
class HealthController : public Component {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  virtual void StartRun();

  // On the attacker's client. With `nl` a hit from the own team counts, on this client alone.
  virtual void TouchDamage(float damage, std::uint8_t otherCharacterID, bool nl);
  virtual void TakeDamage(float damage, std::uint8_t otherCharacterID, bool nl);
  virtual void Death(std::uint8_t killerCharacterID);
  void StartWaitRespawn();
  void Respawn();

  void UpHealth(float healthAdd);
  // One frame of the heal beam, on the Medic's client.
  void MedicUpHealth();
  void CallMedic();
  void SetFires(bool state);

  Ref<Character> character;  // of a building, its builder
  Ref<Object> HeadUI;
  Ref<Object> ghost;               // optional: shown once it has come back as one
  std::vector<Ref<Object>> fires;  // burn effects on the body
  Sound hitSound;                  // for the player who lands a hit on it
  Sound deathSound;

  int maxHealth = 0;
  float currentHealth = 0;  // may be negative on the clients that do not own it
  int team = 0;
  bool death = false;
  bool isGhost = false;  // it has died once in the impostor mode, and cannot again
  bool hided = false;    // cloaked
  bool isTakeDamage = false;

 protected:
  void ShowDamageNumber(float damage, const Character& attacker);

  float numberInterval = 0.5f;  // seconds from one damage number to the next, at least
  float numberHeight = 3.2f;

 private:
  bool IsHero() const;
  void ShowHealth();
  void RPC_UpdateHealth(float currHealth, const Caller& caller);
  Routine Burn();
  Routine ShowMedicCall();

  void DropPickup();
  void ShowKiller(const Character* killer);
  void FallDown(Character* killer);
  Routine WaitRespawn();
  Routine WaitRobotRespawn();
  void ShowBody(bool shown);
  void ShowRespawnCount();
  void TakeUpWeapon();

  Vec3 defaltPos = kZero;  // where a player's hero comes back
  RoutineHandle respawnWait;
  int timeRespawn = 0;
  float nextTimeTextDamage = 0;
  bool activeFire = false;
  bool callingMedic = false;
};

}  // namespace windup
