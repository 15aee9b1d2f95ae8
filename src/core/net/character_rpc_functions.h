/*
 * Declares the component that passes one character's actions between clients, with one Send method
 * per action and private Bind methods grouped by subject. Team, slot and player ids are single
 * bytes here, so a larger number would be narrowed before it is sent; the view id of SendSetParent
 * is a full int.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/realtime/remote_call.h"
#include "platform/world/engine.h"

namespace windup {

// A forward declaration is enough for the Ref below; code that uses the character's members needs
// the full definition.
class Character;

// A character's remote calls. The sender has applied each change to its own copy; the handlers repeat it on the others.
class CharacterRPC_Functions : public Component {
 public:
  // Takes the top value of the byte that SendBeamTarget sends, so real player ids have to stay at
  // 254 or below.
  static constexpr std::uint8_t kNoTarget = 255;

  void OnCreate() override;

  void SendSetInfor(std::uint8_t team, const std::string& name, std::uint8_t id);
  void SendSetParent(std::uint8_t index, std::uint8_t team, int viewID);
  void SendWereHelmet(const std::string& itemID);

  void SendMomentAnimator(float x, float y);
  void SendJumpAnimator(bool jumping);
  void SendDance(std::uint8_t danceId);
  void SendCancelDance();

  void SendSwitchWeapon(std::uint8_t slot);
  void SendAttackAnimator(bool on);
  void SendShoot();
  void SendReload();
  void SendSetBeamState(bool on);
  void SendBeamTarget(std::uint8_t playerID);
  void SendSpyUltimate(bool on);

  void SendTakeDamage(float damage, std::uint8_t attackerID);
  void SendDeath(std::uint8_t killerID);
  void SendStartWaitRespawn();
  void SendRespawn();

  void SendValiBackHome();
  void SendDeployGame();
  void SendDeployBoomEndGame();

 private:
  void BindIdentity();
  void BindMovement();
  void BindWeapons();
  void BindHealth();
  void BindObjectives();
  // Receives the three values of SendSetInfor plus the Caller, which the sending method does not
  // take as a parameter.
  void RPC_SetInfor(std::uint8_t team, const std::string& name, std::uint8_t id, const Caller& caller);

  Ref<Character> character;
};

}  // namespace windup
