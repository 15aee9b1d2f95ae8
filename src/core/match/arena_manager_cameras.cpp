/*
 * Switches the picture between the hero's own camera, the overview camera and the security
 * cameras. The switches share camFPS, camOverview and cams, and turn off the views they replace,
 * so that one camera's picture isn't left over another's.
 */
#include "core/match/arena_manager.h"
#include "heroes/cameras/camera_controller.h"
#include "heroes/hero.h"
#include "heroes/hud/gui_controller.h"

namespace windup {

void ArenaManager::SwitchCam() {
  if (!playerCharacter || !playerCharacter->death) return;
  camFPS->SetActive(false);
  camOverview->SetActive(false);
  // Steps round the children, of which there must be at least one: with three, 0 leads to 1, 1 to
  // 2, and 2 back to 0.
  currentCam = (currentCam + 1) % cams->ChildCount();
  ShowSecurityCamera(currentCam);
}

void ArenaManager::ShowSecurityCamera(int index) {
  cams->SetActive(true);
  for (int camera = 0; camera < cams->ChildCount(); ++camera) cams->Child(camera).SetActive(camera == index);
}

void ArenaManager::GetTeamMate() {
  if (!endGame) SwitchCam();
}

void ArenaManager::PlayerCharacterTPS() {
  // These two modes end on a scene with a camera of its own.
  if (endGame && (gameMode == ArenaMode::Robots || gameMode == ArenaMode::Payload)) return;
  camFPS->SetActive(false);
  camOverview->SetPose(playerCharacter->object->Position(), playerCharacter->object->Rotation());
  cams->SetActive(false);
  gUIController->roateTPS->SetActive(true);
  camOverview->SetActive(true);
}

void ArenaManager::PlayerCharacterFPS() {
  camOverview->SetActive(false);
  camFPS->SetActive(true);
  cams->SetActive(false);
  cameraController->freeCamera = false;
  gUIController->roateTPS->SetActive(false);
}

void ArenaManager::CutTo(Object& camera) {
  for (const Ref<Object>& view : {camFPS, camOverview, cams}) view->SetActive(false);
  if (playerCharacter) playerCharacter->characterController->SwitchTPS();
  camera.SetActive(true);
  // The listener was attached to the hero in SpawnPlayer; from here on the sound is heard from
  // this camera.
  audioListener->AttachTo(camera);
}

}  // namespace windup
