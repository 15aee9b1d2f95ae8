/*
 * Plays the pickup sound where the item is touched, then removes the item directly or asks its
 * owner to.
 */
#include "heroes/pickups.h"

#include "platform/audio/audio.h"
#include "platform/realtime/realtime.h"

namespace windup {
namespace {

constexpr RemoteCall<> kPickuped{"RPC_Pickuped", To::Others, From::Anyone};

}  // namespace

void DroppedItem::OnCreate() { netView->On(kPickuped, this, &DroppedItem::RPC_Pickuped); }

void DroppedItem::Pickup() {
  Audio::PlayAt(takenSound, object->Position());
  netView->IsMine() ? RPC_Pickuped() : SendPickuped();
}

void DroppedItem::SendPickuped() { netView->Send(kPickuped); }

void DroppedItem::RPC_Pickuped() {
  // Two clients may take the item at nearly the same moment; the doomed check ignores the second
  // request.
  if (netView->IsMine() && !object->IsDoomed()) Current<Realtime>().Destroy(*object);
}

}  // namespace windup
