/*
 * Fills one taunt's button, and starts that taunt on the local player's hero with the id that
 * SetButton stored.
 */
#include "heroes/hud/dance_button.h"

#include "core/match/arena_manager.h"
#include "heroes/cameras/camera_controller.h"
#include "heroes/hero.h"
#include "platform/assets/assets.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace windup {

void DanceButton::SetButton(const std::string& nameDance, std::uint8_t id, const std::string& avtPath) {
  txtNameDance->text = nameDance;
  idDance = id;
  if (const std::string picture = "sprite/" + avtPath; HasAsset<Picture>(picture)) avtDance->sprite = Sprite(picture);
}

void DanceButton::_Dance() {
  const ArenaManager& arena = *ArenaManager::instan;
  // A dead hero must not dance, and its camera is left to the death and respawn code.
  if (arena.playerCharacter->death) return;
  arena.playerCharacter->characterController->Dance(idDance);
  arena.cameraController->freeCamera = true;
}

}  // namespace windup
