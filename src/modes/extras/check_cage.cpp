/*
 * Pushes a character away from what its trigger touches, tick by tick, until a whole tick passes
 * without contact. Then the trigger goes off, the character's turn is cleared and the cage is
 * shown.
 */
#include "modes/extras/check_cage.h"

#include "core/tags.h"
#include "modes/extras/cage_controller.h"
#include "platform/physics/collider.h"

namespace windup {
namespace {

constexpr float kTick = 0.03f;  // seconds

}  // namespace

void CheckCage::OnTriggerEnter(Object& other) {
  if (other.tag != kCageTag && other.GetLayer() != obstacleLayer) return;
  // The other object's height is left out, so a tall or low one does not push the character up or
  // down. Of several contacts in a tick, the last one counts.
  move = object->Position() - Vec3(other.Position().x, character->Position().y, other.Position().z);
}

Routine CheckCage::FindRoom() {
  while (true) {
    // Whatever is still inside enters anew.
    boxCollider->SetEnabled(false);
    boxCollider->SetEnabled(true);
    move.reset();
    co_await Seconds(kTick);
    if (!move) break;
    character->Translate(character->Rotation() * *move * speed * kTick);
  }
  boxCollider->SetEnabled(false);
  character->SetRotation(kNoRotation);
  cageController->object->SetActive(true);
}

}  // namespace windup
