/*
 * Moves a flag between its stand, a carrier and the ground. The master client picks the carrier in
 * `OnTriggerStay` and sends the flag home when `CountDown` ends; it applies each change itself and
 * then sends it, and the others apply it on receipt. While carried, the flag follows its carrier
 * every frame, and each client drops it for itself once that carrier is lost.
 */
#include "modes/flags/vali_controller.h"

#include "core/match/match_properties.h"
#include "core/tags.h"
#include "heroes/character.h"
#include "heroes/character_controller_m.h"
#include "modes/flags/arena_ctf_controller.h"
#include "modes/flags/home_ctf_controller.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/realtime/realtime.h"

namespace windup {
namespace {

// `To::Others` leaves out the sender, which is why sending goes hand in hand with a local call.
// The player's number has to lie between 0 and 255.
constexpr RemoteCall<arg::Int<0, 255>> kPickupVali{"RPC_PickupVali", To::Others, From::Master};
constexpr RemoteCall<> kValieBackHome{"RPC_ValieBackHome", To::Others, From::Master};

constexpr float kPickupDistance = 3.5f;
constexpr float kRestHeight = 0.28f;
constexpr float kLongestFall = 10;
// A carrier's feet may be a little inside the ground, which a ray from there would miss.
constexpr float kDropRayLift = 1;

}  // namespace

void ValiController::OnCreate() {
  netView = object->Get<NetView>();
  netView->On(kPickupVali, this, &ValiController::RPC_PickupVali);
  netView->On(kValieBackHome, this, &ValiController::BackToHome);
  // Taken before the flag first moves, for `BackToHome` to restore.
  defaultLocalPos = object->LocalPosition();
}

void ValiController::OnStart() {
  if (Current<Realtime>().IsMaster()) ArenaCTFController::instan->SetValiState(team, state);
}

void ValiController::OnLateUpdate() {
  if (state != FlagState::Carried) return;
  // A carried flag without a carrier falls where it last was.
  hoilder ? object->SetPosition(hoilder->object->Position()) : Drop();
}

void ValiController::OnTriggerStay(Object& other) {
  if (state == FlagState::Carried || !Current<Realtime>().IsMaster() || other.tag != kPlayerTag) return;
  // Touching the trigger is not enough: the hero must also be less than 3.5 units away.
  if (Distance(object->Position(), other.Position()) >= kPickupDistance) return;
  Character* hero = other.Get<Character>();
  // Heroes cannot take their own team's flag, so touching a dropped one does not send it home.
  if (!hero || hero->team == team || hero->death) return;
  GiveTo(*hero);
  SendPickupValie(hero->playerID);
}

void ValiController::GiveTo(Character& carrier) {
  // A count begun when the flag fell would otherwise send it home out of the new carrier's hands.
  countdown.Stop();
  carrier.characterController->PickupValies(*this);
  hoilder = carrier;
  state = FlagState::Carried;
  ArenaCTFController::instan->SetValiState(team, state);
  visual->SetActive(false);
  Audio::Play(takenSound);
}

void ValiController::SendPickupValie(int playerID) { netView->Send(kPickupVali, playerID); }

void ValiController::RPC_PickupVali(int playerID) {
  Character* carrier = MatchProperties::instance->getCharacter(playerID);
  if (carrier && !carrier->death) return GiveTo(*carrier);
  // It fell before the master client knew, where the flag is about to drop too.
  if (carrier) object->SetPosition(carrier->object->Position());
  Drop();
}

void ValiController::Drop() {
  state = FlagState::Dropped;
  // Shown without sending, since each client comes to the drop by itself.
  ArenaCTFController::instan->ShowValiState(team, state);
  hoilder = nullptr;
  visual->SetActive(true);
  Audio::Play(droppedSound);

  const Vec3 from = object->Position();
  // The ray starts 1 above the flag and is 11 long, so it reaches 10 below it. Ground at height 2
  // puts the flag at 2.28; if nothing is hit, it rests at 0.28.
  const auto ground = Physics::CastRay(from + kUp * kDropRayLift, kDown, kLongestFall + kDropRayLift, layerMask);
  object->SetParent(nullptr);
  object->SetPosition({from.x, (ground ? ground->point.y : 0) + kRestHeight, from.z});

  // A late pickup can drop a flag that already lies on the ground, and the old count must not run
  // on beside the new one.
  countdown.Stop();
  countdown = StartRoutine(CountDown());
}

// Every client counts, so that whichever is the master client at the end sends it home on time.
Routine ValiController::CountDown() {
  co_await Seconds(timeBack);
  // Other clients wait here until `BackToHome` stops the count or they become the master client.
  co_await Until([] { return Current<Realtime>().IsMaster(); });
  BackToHome();
  SendBackHome();
}

void ValiController::BackToHome() {
  ArenaCTFController& rules = *ArenaCTFController::instan;
  countdown.Stop();
  state = FlagState::AtHome;
  hoilder = nullptr;
  rules.SetValiState(team, state);
  object->AttachTo(*rules.homes[team]->object->Parent(), defaultLocalPos);
  visual->SetActive(true);
}

void ValiController::SendBackHome() { netView->Send(kValieBackHome); }

}  // namespace windup
