/*
 * Sets up the views of a match and stores them in the ArenaManager: the first-person camera, the
 * third-person rig and the map's fixed cameras. The last two start switched off, so the match
 * opens in the first-person camera, placed at the map's "overview" marker. AddWorldCamera gives
 * them all the same basic settings.
 */
#include "content/match/cameras.h"

#include "core/layers.h"
#include "heroes/cameras/camera_controller.h"
#include "heroes/cameras/first_person_clearance.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"

namespace windup {
namespace {

constexpr float kFieldOfView = 60;  // degrees
// Over the right shoulder, and looking the way the hero faces: from straight behind, its back hid what it holds.
constexpr Vec3 kBehindHero{2.6f, 4, -7};
// Shares its x with the camera's place, so the view runs parallel to the hero's facing: the
// direction is (0, -2, 7), about 16 degrees down.
constexpr Vec3 kLookedAt{kBehindHero.x, 2, 0};

void AddFirstPersonCamera(ArenaManager& arena, const Object& start) {
  arena.camFPS = NewObject("FirstPersonCamera", start.Position(), start.Rotation());
  Camera& camera = AddWorldCamera(*arena.camFPS);
  camera.firstPersonLayer = kFirstPersonLayer;
  camera.firstPersonFieldOfView = kFieldOfView;
  // Overrides the mask from AddWorldCamera, which leaves out the first-person layer that this
  // camera has to draw.
  camera.layers = kAllLayers;
  arena.camFPS->Add<FirstPersonClearance>();
}

void AddThirdPersonCamera(ArenaManager& arena) {
  arena.camOverview = NewObject("ThirdPersonCamera");
  arena.camOverview->SetActive(false);
  CameraController& rig = arena.camOverview->Add<CameraController>();
  arena.cameraController = rig;
  rig.layerMask = kSceneryMask;
  rig.cameraH = rig.object->AddChild("Pivot");
  // "Rest" holds the fixed offset from the pivot, and the camera sits on a child of it, so the
  // lens can move without losing that offset.
  rig.cameraChild = rig.cameraH->AddChild("Rest", kBehindHero, LookRotation(kLookedAt - kBehindHero));
  rig.cameraC = rig.cameraChild->AddChild("Lens");
  AddWorldCamera(*rig.cameraC);
}

}  // namespace

Camera& AddWorldCamera(Object& object, int order) {
  Camera& camera = object.Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.layers = ~MaskOf(kFirstPersonLayer);
  camera.order = order;
  return camera;
}

void AddCameras(const MatchScene& scene) {
  ArenaManager& arena = scene.arena;
  AddFirstPersonCamera(arena, scene.markers.Require("overview").Child(0));
  AddThirdPersonCamera(arena);

  arena.cams = scene.markers.Require("camera");
  // Switching off the parent keeps all the fixed cameras below it dark until one is wanted.
  arena.cams->SetActive(false);
  for (Object* place : arena.cams->Children()) AddWorldCamera(*place);

  // The listener has its own object, so hearing does not stop when a camera is switched off.
  arena.audioListener = NewObject("Ears");
  arena.audioListener->Add<AudioListener>();
}

}  // namespace windup
