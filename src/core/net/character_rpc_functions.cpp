/*
 * Carries one hero's actions between the clients' copies of it. OnCreate finds the character and
 * binds its calls in groups: identity, movement, weapons, health and objectives. Handlers act on
 * the receiving copy, mostly by calling the character's controllers directly. The Send methods go
 * out through the same hero's view and leave the local copy untouched, so whoever calls them has
 * to apply the action locally as well. Most calls are accepted from the hero's owner; damage comes
 * from the attacker and the flag's return from the master client.
 */
#include "core/net/character_rpc_functions.h"

#include "core/net/call_arguments.h"
#include "heroes/classes/medic_controller.h"
#include "heroes/classes/spy_controller.h"
#include "heroes/hero.h"

namespace windup {
namespace {

using arg::Amount, arg::Attacker, arg::Blend, arg::Byte, arg::Name, arg::PlayerID, arg::Team;
using BotSlot = Byte<0, kTeamSize>;
using WeaponSlot = Byte<0, kWeaponCount - 1>;
using DanceID = Byte<0, CharacterControllerM::kDanceCount - 1>;

// Identity and helmet are buffered because they are sent once but still matter to a client that
// joins later; passing actions such as a jump or a shot are not.
constexpr RemoteCall<Team, Name, PlayerID> kSetInfor{"RPC_SetInfor", To::OthersBuffered, From::Owner};
constexpr RemoteCall<arg::ItemID> kWereHelmet{"RPC_WereHelmet", To::OthersBuffered, From::Owner};
constexpr RemoteCall<BotSlot, Team, int> kSetParent{"RPC_SetParent", To::Others, From::Owner};

constexpr RemoteCall<Blend, Blend> kMomentAnimator{"RPC_MomentAnimator", To::OthersRestated, From::Owner};
constexpr RemoteCall<bool> kJumpAnimator{"RPC_JumpAnimator", To::Others, From::Owner};
constexpr RemoteCall<DanceID> kDance{"RPC_Dance", To::Others, From::Owner};
constexpr RemoteCall<> kCancelDance{"RPC_CancelDance", To::Others, From::Owner};

constexpr RemoteCall<WeaponSlot> kSwitchWeapon{"RPC_SwitchWeapon", To::Others, From::Owner};
constexpr RemoteCall<bool> kAttackAnimator{"RPC_AttackAnimator", To::Others, From::Owner};
constexpr RemoteCall<> kShoot{"RPC_Shoot", To::Others, From::Owner};
constexpr RemoteCall<> kReloadAnimator{"RPC_ReloadAnimator", To::Others, From::Owner};
constexpr RemoteCall<bool> kMedicBeam{"RPC_MedicBeam", To::Others, From::Owner};
constexpr RemoteCall<PlayerID> kSetMedicTarget{"RPC_SetMedicTarget", To::Others, From::Owner};
constexpr RemoteCall<bool> kSpyUltimate{"RPC_SpyUltimate", To::Others, From::Owner};

// Damage is the one call here that another player's hero causes, so the owner rule cannot apply.
// The second argument names the attacker, and MatchProperties supplies the lookup from that id to
// the attacker's view.
constexpr RemoteCall<Amount, Attacker> kTakeDamage{"RPC_TakeDamage", To::Others, From::Attacker};
// Death and the two respawn steps belong to the owner, so an attacker can report a hit but not
// announce the death.
constexpr RemoteCall<PlayerID> kDeath{"RPC_Death", To::Others, From::Owner};
constexpr RemoteCall<> kStartWaitRespawn{"RPC_StartWaitRespawn", To::Others, From::Owner};
constexpr RemoteCall<> kRespawn{"RPC_Respawn", To::Others, From::Owner};

// The master client gives this order, whoever owns the hero.
constexpr RemoteCall<> kValiBackHome{"RPC_ValiBackHome", To::Others, From::Master};
constexpr RemoteCall<> kDeployBoom{"RPC_DeployBoom", To::Others, From::Owner};
constexpr RemoteCall<> kDeployBoomEndGame{"RPC_DeployBoomEndGame", To::Others, From::Owner};

// Player ids below this belong to the room's members.
constexpr int kFirstComputerID = 10;

}  // namespace

void CharacterRPC_Functions::OnCreate() {
  // Must come first, because every Bind method below goes through character. It also needs the
  // character's view and controllers to be set already, and the Character has to sit on the same
  // object as this component.
  character = object->Get<Character>();
  BindIdentity();
  BindMovement();
  BindWeapons();
  BindHealth();
  BindObjectives();
}

void CharacterRPC_Functions::BindIdentity() {
  character->netView->On(kSetInfor, this, &CharacterRPC_Functions::RPC_SetInfor);
  // The receiver passed to On has to be the object whose method is bound, hence the character
  // here, the controller for the helmet and this component for RPC_SetInfor.
  character->netView->On(kSetParent, character.Get(), &Character::SetParentAndSkin);
  character->netView->On(kWereHelmet, character->characterController.Get(), &CharacterControllerM::EquipItem);
}

void CharacterRPC_Functions::RPC_SetInfor(std::uint8_t team, const std::string& name, std::uint8_t id,
                                          const Caller& caller) {
  const bool isHuman = id < kFirstComputerID;
  // A member may only claim the id that belongs to its actor number: actor 3 can use id 2 and
  // nothing else. Ids from 10 up are computer players, which have no actor of their own and skip
  // this test. A refused claim is logged and leaves the character unchanged.
  if (isHuman && id != caller.actor - 1) return Log::Info("Actor {} claimed the player id {}", caller.actor, id);
  // For a human the nickname known to the room wins over the name in the call, which is used only
  // if the nickname is empty. Computer players always take the name sent.
  character->SetInfor(team, isHuman && !caller.nickname.empty() ? caller.nickname : name, id);
}

void CharacterRPC_Functions::BindMovement() {
  NetView& view = *character->netView;
  // The raw pointer is kept by the bindings, so a controller exchanged after OnCreate would not
  // receive these calls. The same holds for the weapon, health and objective groups.
  CharacterControllerM* controller = character->characterController.Get();
  view.On(kMomentAnimator, this, [this](float x, float y) { character->characterMovement->ShowWalk(x, y); });
  view.On(kJumpAnimator, this, [this](bool jumping) { character->characterMovement->ShowJump(jumping); });
  view.On(kDance, controller, &CharacterControllerM::Dance);
  view.On(kCancelDance, controller, &CharacterControllerM::CancelDance);
}

void CharacterRPC_Functions::BindWeapons() {
  NetView& view = *character->netView;
  CharacterControllerM* controller = character->characterController.Get();
  view.On(kSwitchWeapon, controller, &CharacterControllerM::SwitchWeapon);
  view.On(kShoot, controller, &CharacterControllerM::Shoot);
  // One flag covers both ends of firing: true starts the controller's fire and the animation,
  // false stops both. Single shots come separately through kShoot.
  view.On(kAttackAnimator, controller, [this, controller](bool on) {
    on ? controller->StartFire() : controller->FinishFire();
    character->BodyAnimator().SetBool("Shoot", on);
  });
  view.On(kReloadAnimator, this, [this] { character->BodyAnimator().SetTrigger("Reload"); });

  // The hero's class decides which of these calls are bound. The beam calls get a handler on a
  // medic alone and the ultimate on a spy alone, so they should be sent only for heroes of that
  // class.
  if (auto* medic = dynamic_cast<MedicController*>(controller)) {
    view.On(kMedicBeam, medic, &MedicController::SetBeamTPSState);
    view.On(kSetMedicTarget, medic, &MedicController::SetBeamTarget);
  }
  if (auto* spy = dynamic_cast<SpyController*>(controller)) view.On(kSpyUltimate, spy, &SpyController::SpyTPSUltimate);
}

void CharacterRPC_Functions::BindHealth() {
  NetView& view = *character->netView;
  HealthController* health = character->healthController.Get();
  // A lambda is needed here because TakeDamage takes a third argument that does not travel with
  // the call.
  view.On(kTakeDamage, health, [health](float damage, std::uint8_t id) { health->TakeDamage(damage, id, false); });
  view.On(kDeath, health, &HealthController::Death);
  view.On(kStartWaitRespawn, health, &HealthController::StartWaitRespawn);
  view.On(kRespawn, health, &HealthController::Respawn);
}

void CharacterRPC_Functions::BindObjectives() {
  NetView& view = *character->netView;
  CharacterControllerM* controller = character->characterController.Get();
  view.On(kValiBackHome, controller, &CharacterControllerM::ValiBackHome);
  // Two separate calls with similar names: this one leads to DeplyBoom and the next to
  // DeployEndGame. Their senders are SendDeployGame and SendDeployBoomEndGame.
  view.On(kDeployBoom, controller, &CharacterControllerM::DeplyBoom);
  view.On(kDeployBoomEndGame, controller, &CharacterControllerM::DeployEndGame);
}

void CharacterRPC_Functions::SendSetInfor(std::uint8_t team, const std::string& name, std::uint8_t id) {
  character->netView->Send(kSetInfor, team, name, id);
}
void CharacterRPC_Functions::SendSetParent(std::uint8_t index, std::uint8_t team, int viewID) {
  // The order is slot, team, view id. Slot and team are both bytes, so swapping them would still
  // compile.
  character->netView->Send(kSetParent, index, team, viewID);
}
void CharacterRPC_Functions::SendWereHelmet(const std::string& itemID) {
  character->netView->Send(kWereHelmet, itemID);
}

void CharacterRPC_Functions::SendMomentAnimator(float x, float y) { character->netView->Send(kMomentAnimator, x, y); }
void CharacterRPC_Functions::SendJumpAnimator(bool jumping) { character->netView->Send(kJumpAnimator, jumping); }
void CharacterRPC_Functions::SendDance(std::uint8_t danceId) { character->netView->Send(kDance, danceId); }
void CharacterRPC_Functions::SendCancelDance() { character->netView->Send(kCancelDance); }

void CharacterRPC_Functions::SendSwitchWeapon(std::uint8_t slot) { character->netView->Send(kSwitchWeapon, slot); }
void CharacterRPC_Functions::SendAttackAnimator(bool on) { character->netView->Send(kAttackAnimator, on); }
void CharacterRPC_Functions::SendShoot() { character->netView->Send(kShoot); }
void CharacterRPC_Functions::SendReload() { character->netView->Send(kReloadAnimator); }
void CharacterRPC_Functions::SendSetBeamState(bool on) { character->netView->Send(kMedicBeam, on); }
void CharacterRPC_Functions::SendBeamTarget(std::uint8_t id) { character->netView->Send(kSetMedicTarget, id); }
void CharacterRPC_Functions::SendSpyUltimate(bool on) { character->netView->Send(kSpyUltimate, on); }

void CharacterRPC_Functions::SendTakeDamage(float damage, std::uint8_t attackerID) {
  // This component belongs to the hero that was hit, so the call travels over the victim's view
  // and the attacker is known by the id alone.
  character->netView->Send(kTakeDamage, damage, attackerID);
}
void CharacterRPC_Functions::SendDeath(std::uint8_t killerID) { character->netView->Send(kDeath, killerID); }
void CharacterRPC_Functions::SendStartWaitRespawn() { character->netView->Send(kStartWaitRespawn); }
void CharacterRPC_Functions::SendRespawn() { character->netView->Send(kRespawn); }

// To be called on the master client, as kValiBackHome is accepted from no one else, unlike the two
// owner calls below.
void CharacterRPC_Functions::SendValiBackHome() { character->netView->Send(kValiBackHome); }
void CharacterRPC_Functions::SendDeployGame() { character->netView->Send(kDeployBoom); }
void CharacterRPC_Functions::SendDeployBoomEndGame() { character->netView->Send(kDeployBoomEndGame); }

}  // namespace windup
